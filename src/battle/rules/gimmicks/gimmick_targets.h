// Chooses the characters that one launch of a gimmick hits.
#pragma once

#include <utility>

#include "battle/rules/battle_types.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

class GetGimmickTargetCharacterService {
 public:
  static constexpr int AllTargets = -1;

  // Draws from `random`, the generator of the battle that `puzzleField` belongs to.
  GetGimmickTargetCharacterService(RandomGenerator& random, FieldPtr puzzleField)
      : random(random), mPuzzleField(std::move(puzzleField)) {}

  // Up to `targetNumber` of the characters in range, drawn at random.
  CharacterList Get(const GimmickPtr& gimmick, int targetNumber) const;
  bool IsBarricadeBlocked(const GimmickData& gimmick, const InGameCharacterData& target,
                          const AttackRange& range) const;

 private:
  CharacterList FindCandidates(const GimmickData& gimmick) const;

  RandomGenerator& random;
  FieldPtr mPuzzleField;
};

}  // namespace Vantle
