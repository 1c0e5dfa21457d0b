// The battle's arithmetic: single precision at every step, left to right.
#pragma once

#include "battle/rules/battle_types.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

// A normal attack, rounded down.
class AttackDamageSpecification {
 public:
  int Calculate(int attackPower, int defencePower, float attributeFactor, float jobFactor, float skillValue,
                int hitBonus, int chainBonus, float criticalFactor, float attackBuff, float defenceBuff,
                float randomFactor) const;
};

// Skills round up, so that any effect at all is worth a point.
class SkillAttackDamageByPowerSpecification {
 public:
  int Calculate(int attackPower, int defencePower, float effectValue, float attributeFactor, float jobFactor,
                float criticalFactor, float attackBuff, float defenceBuff, float randomFactor) const;
};

class SkillAttackDamageByPercentageSpecification {
 public:
  int Calculate(int hitpoint, float effectValue) const;
};

class SkillRecoveryByPowerSpecification {
 public:
  int Calculate(int recoveryPower, float effectValue, float recoveryBuff, float randomFactor) const;
};

class SkillRecoveryByPercentageSpecification {
 public:
  int Calculate(int maxHitpoint, float effectValue) const;
};

class SkillRecoveryByAbsorptionSpecification {
 public:
  int Calculate(int totalDamage, float effectValue) const;
};

class ActiveSkillDamageSpecification {
 public:
  int Calculate(int attackPower, int defencePower, float effectValue, float attributeFactor, float jobFactor,
                float criticalFactor, float attackBuff, float targetBuff, float randomFactor) const;
};

class ChargeSkillDamageSpecification {
 public:
  int Calculate(int attackPower, int defence, float effectValue, float attributeFactor, float jobFactor,
                float criticalFactor, float buff, float randomFactor) const;
};

// One turn of poison or burn. Draws its own random factor.
class StatusAilmentDamageSpecification {
 public:
  int Calculate(RandomGenerator& random, const CharacterPtr& character, float percent) const;
};

// One turn of regeneration. Draws its own random factor.
class StatusAilmentRecoverySpecification {
 public:
  int Calculate(RandomGenerator& random, const CharacterPtr& character, float percent) const;
};

// A tenth of the maximum, but never the last hit point.
class TurnPenaltyDamageSpecification {
 public:
  int Calculate(int hitpoint, int maxHitpoint) const;
};

class AttackGimmickDamageSpecification {
 public:
  int Calculate(CharacteristicType attackerJob) const;
};

}  // namespace Vantle
