/*
 * Answers which characters, cells and gimmicks an action touches, and takes the dead and the
 * broken off the field afterwards. The queries only read the field and hand back fresh results,
 * while the two removal functions change it. They judge by the hit points left at that moment, so
 * they belong after the damage has been landed.
 */
#include "battle/rules/actions/field_rules.h"

#include <algorithm>

#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/constants/in_game_constant.h"

namespace Vantle {

bool TargetTypeAdmits(int targetTypeId, const CharacterPtr& character) {
  // A null character is refused here, even for the type that admits all.
  if (!character) return false;
  switch (targetTypeId) {
    case InGameConstant::ATTACK_TARGET_TYPE_ID_ENEMY: return character->IsEnemy();
    case InGameConstant::ATTACK_TARGET_TYPE_ID_NPC: return character->IsNonPlayer();
    case InGameConstant::ATTACK_TARGET_TYPE_ID_PLAYER: return character->IsPlayer();
    case InGameConstant::ATTACK_TARGET_TYPE_PLAYER_NPC: return character->IsPlayer() || character->IsNonPlayer();
    case InGameConstant::ATTACK_TARGET_TYPE_ID_ALL: return true;
    default: return false;
  }
}

ClosestCells FindClosestCells(const PuzzleBoardRect& own, const PuzzleBoardRect& other) {
  ClosestCells closest;
  const auto otherCells = other.GetPoints();
  for (const PuzzleBoardPoint& ownCell : own.GetPoints()) {
    for (const PuzzleBoardPoint& otherCell : otherCells) {
      const auto distance = static_cast<float>(ownCell.Distance(otherCell));
      // The strict comparison keeps the first pair found among equals, which is what settles ties.
      // If either rectangle yields no cells, the distance stays at the largest float.
      if (distance < closest.Distance) closest = {distance, ownCell, otherCell};
    }
  }
  return closest;
}

bool AnyAreaOverlaps(const std::vector<PuzzleBoardRect>& areas, PuzzleBoardPoint position, Size size) {
  return std::ranges::any_of(areas, [&](const PuzzleBoardRect& area) { return area.Contains(position, size); });
}

GimmickList FindFloorGimmicksUnder(const PuzzleField& field, const CharacterPtr& character) {
  return field.FindFloorGimmicks(PuzzleFieldInRangeSpecification(character->Rect()), character);
}

CharacterList FindNpcsAround(const PuzzleField& field, PuzzleBoardPoint centre) {
  // The area starts one cell up and left of the centre: for (4, 2) it begins at (3, 1) and covers
  // X 3 to 5 and Y 1 to 3.
  return field.FindNpc(PuzzleFieldInRangeSpecification(PuzzleBoardRect(centre.X - 1, centre.Y - 1, 3, 3)));
}

void RemoveDeadCharacters(PuzzleField& field, const CharacterList& characters) {
  // Collected first, because `characters` may be one of the field's own lists.
  CharacterList dead;
  for (const CharacterPtr& character : characters) {
    if (InGameCharacterSpecification().IsDead(character)) dead.push_back(character);
  }
  // Enemies leave the field first, then the non-player characters, each in the order they were hit.
  for (const CharacterPtr& character : dead) {
    if (character->IsEnemy()) field.RemoveEnemyCharacter(character);
  }
  for (const CharacterPtr& character : dead) {
    if (character->IsNonPlayer()) field.RemoveNonPlayerCharacter(character);
  }
}

void RemoveBrokenGimmicks(PuzzleField& field, const GimmickList& gimmicks) {
  // This walks the given list while removing, with no copy as for characters, so pass a list that
  // RemoveGimmick does not alter.
  for (const GimmickPtr& gimmick : gimmicks) {
    if (gimmick->IsBroken()) field.RemoveGimmick(gimmick);
  }
}

}  // namespace Vantle
