/*
 * Keeps the lists of what stands on the field during a wave, answers range questions about them
 * and takes pieces out. A question copies a list and filters the copy, so its answer can be
 * changed without touching the field. Characters is derived from the player, Enemies and
 * NonPlayerCharacters: the methods that change these lists call ListCharacters afterwards, and
 * code that changes them directly leaves Characters out of date. Gimmicks live in three lists by
 * kind, joined anew for each question about all of them. The repository stores nothing itself but
 * reads and writes the battle's Field.
 */
#include "battle/rules/field/puzzle_field.h"

#include <algorithm>

#include "base/require.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/board_grid.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/gimmicks/gimmick_data.h"

namespace Vantle {
namespace {

// Takes the list by value, so the caller's list keeps its pieces; the result still points to the
// same objects, in the same order.
template <class Pieces>
Pieces PiecesInRange(Pieces pieces, const PuzzleFieldInRangeSpecification& area) {
  std::erase_if(pieces, [&](const auto& piece) { return !area.IsCandidate(piece->Position, piece->Size); });
  return pieces;
}

GimmickList LaunchableBy(GimmickList gimmicks, const CharacterPtr& character) {
  // Without a character the list passes unfiltered.
  if (character) {
    std::erase_if(gimmicks, [&](const GimmickPtr& gimmick) { return !gimmick->IsLaunchableCharacter(character); });
  }
  return gimmicks;
}

// Safe when `piece` refers to the very element that goes.
template <class Piece>
bool TakeOut(std::vector<Piece>& pieces, const Piece& piece) {
  // Compares pointers, so an equal copy of a piece is not found and nothing is removed.
  const auto found = std::ranges::find(pieces, piece);
  if (found == pieces.end()) return false;
  pieces.erase(found);
  return true;
}

bool HasFallen(const CharacterPtr& character) { return InGameCharacterSpecification().IsDead(character); }

}  // namespace

// The area is the union of its rectangles; with no rectangles it matches nothing.
bool PuzzleFieldInRangeSpecification::IsCandidate(PuzzleBoardPoint point, Size size) const {
  return std::ranges::any_of(rects, [&](const PuzzleBoardRect& rect) { return rect.Contains(point, size); });
}

PuzzleField::PuzzleField(CharacterPtr playerCharacter, CharacterList enemies, CharacterList nonPlayerCharacters,
                         GimmickList floorGimmicks, GimmickList buildingGimmicks, GimmickList wallGimmicks,
                         FieldItemList items, BarricadeList barricades)
    : PlayerCharacter(std::move(playerCharacter)),
      Enemies(std::move(enemies)),
      NonPlayerCharacters(std::move(nonPlayerCharacters)),
      FloorGimmicks(std::move(floorGimmicks)),
      BuildingGimmicks(std::move(buildingGimmicks)),
      WallGimmicks(std::move(wallGimmicks)),
      Items(std::move(items)),
      Barricades(std::move(barricades)) {
  // Has to come after the members are filled, since it reads them. It throws when the player is
  // null.
  ListCharacters();
}

CharacterList PuzzleField::FindAlly(const InRange& area) const {
  CharacterList allies = NonPlayerCharacters;
  allies.insert(allies.begin(), PlayerCharacter);
  return PiecesInRange(std::move(allies), area);
}

CharacterList PuzzleField::FindNpc(const InRange& area) const { return PiecesInRange(NonPlayerCharacters, area); }

// Does not ask who has fallen: a dead enemy is still found until RemoveDeadEnemies or another
// removal takes it out.
CharacterList PuzzleField::FindEnemy(const InRange& area) const { return PiecesInRange(Enemies, area); }

bool PuzzleField::ExistBossEnemy() const {
  // A beaten boss can still be in Enemies, so being listed is not enough.
  return std::ranges::any_of(Enemies, [](const CharacterPtr& enemy) { return enemy->Boss && !HasFallen(enemy); });
}

GimmickList PuzzleField::GetAllGimmick() const {
  GimmickList gimmicks = FloorGimmicks;
  gimmicks.insert(gimmicks.end(), BuildingGimmicks.begin(), BuildingGimmicks.end());
  gimmicks.insert(gimmicks.end(), WallGimmicks.begin(), WallGimmicks.end());
  return gimmicks;
}

GimmickList PuzzleField::FindGimmick(const InRange& area) const { return PiecesInRange(GetAllGimmick(), area); }

GimmickList PuzzleField::GetAllAttackableGimmick(const CharacterPtr& attacker) const {
  GimmickList gimmicks = GetAllGimmick();
  std::erase_if(gimmicks, [&](const GimmickPtr& gimmick) { return !gimmick->IsAttackerTargetCharacter(attacker); });
  return gimmicks;
}

GimmickList PuzzleField::FindAttackableGimmick(const CharacterPtr& attacker, const InRange& area) const {
  return PiecesInRange(GetAllAttackableGimmick(attacker), area);
}

GimmickList PuzzleField::FindFloorGimmicks(const InRange& area, const CharacterPtr& character) const {
  // The area is applied first, so only gimmicks inside it are asked about the character.
  return LaunchableBy(PiecesInRange(FloorGimmicks, area), character);
}

GimmickList PuzzleField::FindBuildingGimmicks(const InRange& area, const CharacterPtr& character) const {
  return LaunchableBy(PiecesInRange(BuildingGimmicks, area), character);
}

GimmickList PuzzleField::FindWallGimmicks(const InRange& area, const CharacterPtr& character) const {
  return LaunchableBy(PiecesInRange(WallGimmicks, area), character);
}

FieldItemPtr PuzzleField::FindItem(const InRange& area) const {
  for (const auto& item : Items) {
    if (area.IsCandidate(item->Position, {1, 1})) return item;
  }
  return nullptr;
}

std::vector<PuzzleBoardPoint> PuzzleField::GetEmptyPointsForSetGimmick(PuzzleBoardPoint position,
                                                                       const AttackRange* range) const {
  const GimmickList gimmicks = GetAllGimmick();
  std::vector<PuzzleBoardPoint> cells = AllBoardCells();
  // A cell stays only if it is in range and no footprint covers it. Characters includes the fallen
  // that have not been removed yet, so they still occupy their cells.
  std::erase_if(cells, [&](PuzzleBoardPoint cell) {
    return !IsInARange(position, range, cell) || OverlapsAny(Characters, cell) || OverlapsAny(gimmicks, cell) ||
           OverlapsAny(Items, cell) || OverlapsAny(Barricades, cell);
  });
  return cells;
}

bool PuzzleField::IsInARange(PuzzleBoardPoint position, const AttackRange* range, PuzzleBoardPoint point) const {
  if (range == nullptr || range->Type == AttackRangeType::Whole) return true;
  // Areas are relative to the position: from (4,4), the point (5,4) has offset (1,0) and is in
  // range if some area holds (1,0).
  const PuzzleBoardPoint offset(point.X - position.X, point.Y - position.Y);
  return std::ranges::any_of(range->Areas, [&](const PuzzleBoardRect& area) { return area.Contains(offset); });
}

void PuzzleField::RemoveNonPlayerCharacter(const CharacterPtr& nonPlayerCharacter) {
  if (TakeOut(NonPlayerCharacters, nonPlayerCharacter)) ListCharacters();
}

void PuzzleField::RemoveEnemyCharacter(const CharacterPtr& enemyCharacter) {
  if (TakeOut(Enemies, enemyCharacter)) ListCharacters();
}

void PuzzleField::RemoveEnemyCharacters(const CharacterList& enemyCharacters) {
  // Walks over a copy because the caller may pass this field's own Enemies or Characters, which
  // each removal changes; looping over them directly would use invalid iterators.
  for (const auto& enemy : CharacterList(enemyCharacters)) RemoveEnemyCharacter(enemy);
}

void PuzzleField::RemoveDeadEnemies() {
  std::erase_if(Enemies, HasFallen);
  ListCharacters();
}

void PuzzleField::RemoveDeadNonPlayerCharacters() {
  std::erase_if(NonPlayerCharacters, HasFallen);
  ListCharacters();
}

// A gimmick whose type is not floor, building or wall is left out silently. Duplicates are not
// checked.
void PuzzleField::AddGimmick(const GimmickPtr& gimmick) {
  if (GimmickList* list = ListOfKind(Deref(gimmick))) list->push_back(gimmick);
}

void PuzzleField::RemoveGimmick(const GimmickPtr& gimmick) {
  if (GimmickList* list = ListOfKind(Deref(gimmick))) TakeOut(*list, gimmick);
}

void PuzzleField::RemoveFloorGimmick(const GimmickPtr& gimmick) { TakeOut(FloorGimmicks, gimmick); }

void PuzzleField::RemoveBuildingGimmick(const GimmickPtr& gimmick) { TakeOut(BuildingGimmicks, gimmick); }

void PuzzleField::RemoveWallGimmick(const GimmickPtr& gimmick) { TakeOut(WallGimmicks, gimmick); }

void PuzzleField::RemoveItem(const FieldItemPtr& item) { TakeOut(Items, item); }

void PuzzleField::SetResumeParamater(const CharacterList& enemies, const CharacterList& npcs) {
  Enemies = enemies;
  std::erase_if(Enemies, HasFallen);
  // Enemies are replaced as a whole, but NPCs only slot by slot where the Id matches. With slots
  // 11 and 12 and stored NPCs 12 and 13, slot 12 is replaced, 11 keeps its object and 13 is
  // ignored.
  for (auto& slot : NonPlayerCharacters) {
    const auto stored = std::ranges::find_if(npcs, [&](const CharacterPtr& npc) { return npc->Id == slot->Id; });
    if (stored != npcs.end()) slot = *stored;
  }
  ListCharacters();
}

// Rebuilds the list from nothing, so calling it again does no harm. The player is checked before
// Characters is touched.
void PuzzleField::ListCharacters() {
  Require(PlayerCharacter != nullptr, "playerCharacter is null.");
  Characters = {PlayerCharacter};
  Characters.insert(Characters.end(), Enemies.begin(), Enemies.end());
  Characters.insert(Characters.end(), NonPlayerCharacters.begin(), NonPlayerCharacters.end());
}

// The pointer leads to a member of this field, so changes through it change the field itself.
GimmickList* PuzzleField::ListOfKind(const GimmickData& gimmick) {
  switch (gimmick.Type) {
    case GimmickData::GimmickType::Floor: return &FloorGimmicks;
    case GimmickData::GimmickType::Building: return &BuildingGimmicks;
    case GimmickData::GimmickType::Wall: return &WallGimmicks;
    default: return nullptr;
  }
}

// Replaces the pointer only: whoever took the earlier field keeps that one and does not see the
// new one.
void PuzzleFieldRepository::Set(FieldPtr puzzleField) { battle->Field = std::move(puzzleField); }

FieldPtr PuzzleFieldRepository::Current() const { return battle->Field; }

// From here until the next Set, Current returns null and CurrentBattle cannot be constructed.
void PuzzleFieldRepository::Clear() { battle->Field = nullptr; }

}  // namespace Vantle
