/*
 * Carries out the skill effects that change the field: placing gimmicks, breaking them and pushing
 * characters. Each Execute applies its change at once and keeps what it did in Gimmicks,
 * DamagedGimmicks or pushes. Only placement draws from the generator. GetOldPoint and GetMovePoint
 * answer from the recorded pushes, so they have nothing to give until SkillBlowOff has executed.
 */
#include "battle/rules/skills/field_effects.h"

#include <algorithm>

#include "base/log.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/board/board_grid.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/skills/blow_off_positions.h"
#include "battle/rules/skills/effect_values.h"
#include "core/board/puzzle_board_rect.h"
#include "core/random/math_util.h"
#include "data/master/field_repositories.h"
#include "domain/shared/attack_range_type.h"

namespace Vantle {

void SkillSetGimmick::Execute(RandomGenerator& random) {
  // For this effect the Amount key holds the id of a master row, not a strength.
  const int gimmickId = WholeEffectValue(effectValue, EffectKey::Amount);
  const auto row = MasterGimmickRepository::GetInstance()->Find(gimmickId);
  if (!row) {
    Log::Error("Not Found GimmickData:{0}", gimmickId);
    return;
  }

  const std::vector<PuzzleBoardPoint> cells = FindRoomFor(Size(row->widthSizeValue, row->heightSizeValue));
  const int cellCount = static_cast<int>(cells.size());
  const int count = WholeEffectValue(effectValue, EffectKey::GimmickCount);
  // useIndexList holds the offers already taken. Comparing its size with the offers stops the loop
  // when room runs out, and also guarantees GetRandomIndex an unused index to find. A count of 3
  // with two separate single cells on offer places at most 2.
  for (int placed = 0; placed < count && useIndexList.size() < cells.size(); ++placed) {
    const GimmickPtr gimmick =
        GimmickFactory().Create(*row, Character, member, cells.at(GetRandomIndex(random, cellCount)), skillComboCount);
    // The offer was marked as taken when it was drawn, so a failed creation uses up both that cell
    // and one of the count.
    if (!gimmick) continue;
    puzzleField->AddGimmick(gimmick);
    Gimmicks.push_back(gimmick);
    // A large gimmick also takes the room of the neighbouring offers.
    for (int index = 0; index < cellCount; ++index) {
      // Tests a footprint of the same size at each offer, not just the offered cell. A 2x2 gimmick
      // at (3, 3) thus retires the offer at (2, 2), whose footprint would reach (3, 3), but not
      // the one at (5, 3).
      if (gimmick->Rect().Contains(cells[index], gimmick->Size)) useIndexList.insert(index);
    }
  }
}

// The anchor has to lie in the skill's range; the rest of the footprint only has to be free.
std::vector<PuzzleBoardPoint> SkillSetGimmick::FindRoomFor(Size size) const {
  const auto freeCells = puzzleField->GetEmptyPointsForSetGimmick(Character->Position, nullptr);
  const auto isFree = [&](const PuzzleBoardPoint& cell) { return cell.Contains(freeCells); };

  auto anchors = puzzleField->GetEmptyPointsForSetGimmick(Character->Position, &attackRange);
  // One occupied cell is enough to drop an anchor. For a gimmick 2 wide and 1 high, the anchor (4,
  // 2) also needs (5, 2) to be free, even where (5, 2) lies outside the skill's range.
  std::erase_if(anchors, [&](const PuzzleBoardPoint& anchor) {
    return !std::ranges::all_of(PuzzleBoardRect(anchor.X, anchor.Y, size.Width, size.Height).GetPoints(), isFree);
  });
  return anchors;
}

// Draws until it meets an unused index, and the insert both tests and claims it. The caller must
// make sure that an index below num is still unused, or this never returns.
int SkillSetGimmick::GetRandomIndex(RandomGenerator& random, int num) {
  while (true) {
    const int index = MathUtil::Random(random, 0, num);
    if (useIndexList.insert(index).second) return index;
  }
}

void SkillBreakGimmick::Execute(RandomGenerator& /*random*/) {
  // A whole-field range has no areas of its own.
  const PuzzleFieldInRangeSpecification inRange(
      attackRange.Type == AttackRangeType::Whole
          ? std::vector{PuzzleBoardRect(1, 1, BoardColumns, BoardRows)}
          : PuzzleBoardRect::CreateRects(Character->Position, attackRange.Areas));
  AppendOnce(DamagedGimmicks, puzzleField->FindFloorGimmicks(inRange, nullptr));
  AppendOnce(DamagedGimmicks, puzzleField->FindBuildingGimmicks(inRange, nullptr));
  // Filtered before the removal, so DamagedGimmicks ends up naming just the gimmicks that are
  // taken off the field.
  std::erase_if(DamagedGimmicks, [&](const GimmickPtr& gimmick) { return !IsBreakTypeGimmick(breakType, gimmick); });
  for (const GimmickPtr& gimmick : DamagedGimmicks) puzzleField->RemoveGimmick(gimmick);
}

// ForPlayer breaks what an enemy or nobody set, and ForEnemy what the player, a member or an npc
// set. A gimmick without an author therefore survives ForEnemy. A null gimmick never matches.
bool SkillBreakGimmick::IsBreakTypeGimmick(BreakType type, const GimmickPtr& gimmick) {
  using Author = GimmickData::AuthorType;
  if (!gimmick) return false;
  const Author author = gimmick->Author;
  switch (type) {
    case BreakType::None: return true;
    case BreakType::ForPlayer: return author == Author::Enemy || author == Author::None;
    case BreakType::ForEnemy: return author == Author::Player || author == Author::Member || author == Author::Npc;
  }
  return false;
}

void SkillBlowOff::Execute(RandomGenerator& /*random*/) {
  std::vector<BlowOffData> moveTargets;
  for (const CharacterPtr& target : Targets)
    moveTargets.emplace_back(target).CalculateDistance(Character->Position, Character->Size);
  // Distances were all measured before anyone moved. Pushes then run nearest first, each against
  // the field as the earlier ones left it; equal distances keep the list order. With the pusher at
  // column 2, targets at 3 and 4 and a count of 2, the first is held at 3 by its neighbour, which
  // then goes on to 6 if its way is clear.
  std::ranges::stable_sort(moveTargets, {}, &BlowOffData::Distance);

  const GetBlowOffMovePositionService positions(puzzleField);
  const int moveCount = WholeEffectValue(effectValue, EffectKey::Amount);
  bool pushedAnAlly = false;
  for (const BlowOffData& data : moveTargets) {
    const CharacterPtr& target = data.Character;
    if (target->IsPlayer()) PlayerStartPosition = target->Position;
    pushedAnAlly = pushedAnAlly || target->IsPlayer() || target->IsNonPlayer();

    // Both cells are taken before SetPosition, which would otherwise overwrite the starting one. A
    // target that could not move is recorded too, with From equal to To.
    const Push push{target->Position, positions.Calculate(data, moveCount)};
    target->SetPosition(push.To);
    pushes.Set(target, std::make_shared<Push>(push));
  }
  // Waits until everyone has landed, so followers are judged by final positions, not by a moment
  // halfway through the pushes.
  if (pushedAnAlly) ReleaseSeparatedFollowers();
}

// Turns tracking off for the npcs that are not around the player's cell. The others are left as
// they are, and tracking is never turned on here.
void SkillBlowOff::ReleaseSeparatedFollowers() const {
  const CharacterList near = FindNpcsAround(*puzzleField, Deref(puzzleField->PlayerCharacter).Position);
  for (const CharacterPtr& npc : puzzleField->NonPlayerCharacters) {
    if (std::ranges::find(near, npc) == near.end()) npc->SetTracking(false);
  }
}

// Empty for a character that this effect did not handle, which differs from one that was blocked
// and has an entry.
std::optional<PuzzleBoardPoint> SkillBlowOff::GetOldPoint(const CharacterPtr& target) const {
  const auto push = pushes.Find(target);
  return push ? std::optional(push->From) : std::nullopt;
}

std::optional<PuzzleBoardPoint> SkillBlowOff::GetMovePoint(const CharacterPtr& target) const {
  const auto push = pushes.Find(target);
  return push ? std::optional(push->To) : std::nullopt;
}

}  // namespace Vantle
