/*
 * Picks whom a gimmick's launch hits in two steps: FindCandidates gathers the characters that the
 * range, the target type and the barricades admit, and Get returns them all or draws some at
 * random. The field is only read, but the draws advance the battle's shared generator.
 */
#include "battle/rules/gimmicks/gimmick_targets.h"

#include <algorithm>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/barricade_block_specification.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "domain/shared/attack_range_type.h"

namespace Vantle {

CharacterList GetGimmickTargetCharacterService::Get(const GimmickPtr& gimmick, int targetNumber) const {
  CharacterList candidates = FindCandidates(Deref(gimmick));
  // Returns before the generator is touched, so a launch at all targets costs no draw.
  if (targetNumber == AllTargets) return candidates;

  const int candidateCount = static_cast<int>(candidates.size());
  CharacterList drawn;
  // The loop counts characters drawn, not draws, because a pick can repeat. Capping the goal at
  // the number of candidates is what lets it end: with 3 candidates and a target number of 5 it
  // stops at 3, and with no candidates it never starts.
  while (std::ssize(drawn) < std::min(targetNumber, candidateCount)) {
    AppendOnce(drawn, candidates.at(MathUtil::Random(random, 0, candidateCount)));
  }
  return drawn;
}

CharacterList GetGimmickTargetCharacterService::FindCandidates(const GimmickData& gimmick) const {
  const AttackRange range = AttackRangeFactory().Create(gimmick.AttackRangeType, gimmick.Direction);
  // A whole-field launch spares nobody, whatever its target type.
  if (range.Type == AttackRangeType::Whole) return mPuzzleField->Characters;

  const auto areas = gimmick.CreateAttackAreas(range);
  CharacterList candidates;
  for (const CharacterPtr& character : mPuzzleField->Characters) {
    // The barricade test stands last, so lanes are worked out only for characters who already pass
    // the type and area tests.
    if (gimmick.IsAttackTargetCharacter(character) && AnyAreaOverlaps(areas, character->Position, character->Size) &&
        !IsBarricadeBlocked(gimmick, *character, range)) {
      candidates.push_back(character);
    }
  }
  return candidates;
}

bool GetGimmickTargetCharacterService::IsBarricadeBlocked(const GimmickData& gimmick, const InGameCharacterData& target,
                                                          const AttackRange& range) const {
  // A range that is not made of straight lanes (a square, say) has nothing for a barricade to cut.
  if (gimmick.ThroughBlockFlag || !BarricadeBlockSpecification::CanJudge(range.Type)) return false;
  return BarricadeBlockSpecification(mPuzzleField)
      .Calculate(range, gimmick.Position, gimmick.Direction, target.Position, target.Size);
}

}  // namespace Vantle
