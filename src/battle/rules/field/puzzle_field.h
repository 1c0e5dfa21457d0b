// Everything that stands on the board during one wave, apart from the blocks.
#pragma once

#include <utility>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field_item_data.h"

namespace Vantle {

// The area of a range question, in board cells.
class PuzzleFieldInRangeSpecification {
 public:
  explicit PuzzleFieldInRangeSpecification(PuzzleBoardRect rect) : rects{rect} {}
  explicit PuzzleFieldInRangeSpecification(std::vector<PuzzleBoardRect> areas) : rects(std::move(areas)) {}

  // Whether the footprint shares a cell with the area.
  bool IsCandidate(PuzzleBoardPoint point, Size size) const;

 private:
  std::vector<PuzzleBoardRect> rects;
};

class PuzzleField {
 public:
  using InRange = PuzzleFieldInRangeSpecification;

  PuzzleField() = default;
  PuzzleField(CharacterPtr playerCharacter, CharacterList enemies, CharacterList nonPlayerCharacters,
              GimmickList floorGimmicks = {}, GimmickList buildingGimmicks = {}, GimmickList wallGimmicks = {},
              FieldItemList items = {}, BarricadeList barricades = {});

  // The player comes before the NPCs.
  CharacterList FindAlly(const InRange& area) const;
  CharacterList FindNpc(const InRange& area) const;
  CharacterList FindEnemy(const InRange& area) const;
  CharacterList GetAllEnemy() const { return Enemies; }
  CharacterList GetAllNonPlayerCharacter() const { return NonPlayerCharacters; }
  bool ExistBossEnemy() const;

  // Floor gimmicks come first, then buildings, then walls.
  GimmickList GetAllGimmick() const;
  GimmickList FindGimmick(const InRange& area) const;
  GimmickList GetAllAttackableGimmick(const CharacterPtr& attacker) const;
  GimmickList FindAttackableGimmick(const CharacterPtr& attacker, const InRange& area) const;
  // With a character, only the gimmicks that it sets off.
  GimmickList FindFloorGimmicks(const InRange& area, const CharacterPtr& character = nullptr) const;
  GimmickList FindBuildingGimmicks(const InRange& area, const CharacterPtr& character = nullptr) const;
  GimmickList FindWallGimmicks(const InRange& area, const CharacterPtr& character = nullptr) const;

  // The first item whose top-left cell lies in the area.
  FieldItemPtr FindItem(const InRange& area) const;

  // The cells in range that hold nothing at all, row by row. A null range is the whole board.
  std::vector<PuzzleBoardPoint> GetEmptyPointsForSetGimmick(PuzzleBoardPoint position, const AttackRange* range) const;
  bool IsInARange(PuzzleBoardPoint position, const AttackRange* range, PuzzleBoardPoint point) const;

  // Removing what is not in that list changes nothing.
  void RemoveNonPlayerCharacter(const CharacterPtr& nonPlayerCharacter);
  void RemoveEnemyCharacter(const CharacterPtr& enemyCharacter);
  void RemoveEnemyCharacters(const CharacterList& enemyCharacters);
  void RemoveGimmick(const GimmickPtr& gimmick);
  void RemoveFloorGimmick(const GimmickPtr& gimmick);
  void RemoveBuildingGimmick(const GimmickPtr& gimmick);
  void RemoveWallGimmick(const GimmickPtr& gimmick);
  void RemoveItem(const FieldItemPtr& item);
  void RemoveDeadEnemies();
  void RemoveDeadNonPlayerCharacters();
  void AddGimmick(const GimmickPtr& gimmick);

  // A checkpoint holds the field's characters and the stores' as separate copies: this makes them one again.
  void SetResumeParamater(const CharacterList& enemies, const CharacterList& npcs);

  CharacterPtr PlayerCharacter;
  CharacterList Enemies;
  CharacterList NonPlayerCharacters;
  CharacterList Characters;  // The player, then the enemies, then the NPCs. Not saved: a resume rebuilds it.
  GimmickList FloorGimmicks;
  GimmickList BuildingGimmicks;
  GimmickList WallGimmicks;
  FieldItemList Items;
  BarricadeList Barricades;
  VANTLE_FIELDS(PlayerCharacter, Enemies, NonPlayerCharacters, FloorGimmicks, BuildingGimmicks, WallGimmicks, Items,
                Barricades)

 private:
  void ListCharacters();
  GimmickList* ListOfKind(const GimmickData& gimmick);
};

class PuzzleFieldRepository {
 public:
  explicit PuzzleFieldRepository(Battle& battle) : battle(&battle) {}

  void Set(FieldPtr puzzleField);
  FieldPtr Current() const;
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
