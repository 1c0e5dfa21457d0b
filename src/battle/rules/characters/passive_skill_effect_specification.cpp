/*
 * Adds up the amounts of the equipment's passive skills and turns the sum into a factor around 1,
 * or into a higher walk count for paralysis. The getters name an effect kind and, where it is
 * limited, an attribute or job, and end in SumPassives, which decides what counts. Without a
 * matching skill the sum is 0, so a factor of 1 leaves the stat as it is. Nothing is kept between
 * calls: the caller passes the list each time, and no entry in it may be null.
 */
#include "battle/rules/characters/passive_skill_effect_specification.h"

#include <optional>
#include <utility>

namespace Vantle {
namespace {

using Passive = PassiveSkillEffectType;

constexpr int PassiveTargetKey = 1;
constexpr int PassiveAmountKey = 2;

float SumPassives(Passive type, std::optional<float> targetValue, const PassiveSkillList& skills) {
  float total = 0.0f;
  std::pair bestRank(0, 0);
  for (const auto& skill : skills) {
    if (skill->EffectType != type) continue;
    // An exact match on the attribute or job number, with no wildcard. The getters cast enum
    // values to float, and such small whole numbers compare exactly.
    if (targetValue && skill->GetEffectValue(PassiveTargetKey) != *targetValue) continue;
    // Rarity decides first and grade breaks a tie, so (4, 1) beats (3, 9).
    const std::pair rank(skill->RarityId, skill->GradeId);
    // Flagged skills do not add up with one another: 0.1 at rank (3, 1) and 0.2 at (4, 1) give
    // 0.2, not 0.3. On equal ranks the earlier one stays.
    if (!skill->NoDuplicationFlag) {
      total += skill->GetEffectValue(PassiveAmountKey);
    } else if (rank > bestRank) {
      total = skill->GetEffectValue(PassiveAmountKey);
      bestRank = rank;
    }
  }
  return total;
}

}  // namespace

float PassiveSkillEffectSpecification::CalculateBuffValue(PassiveSkillEffectType type,
                                                          const PassiveSkillList& skills) const {
  // With no target, a limit stored in a skill is not looked at.
  return SumPassives(type, std::nullopt, skills);
}

float PassiveSkillEffectSpecification::CalculateBuffValue(PassiveSkillEffectType type, float targetValue,
                                                          const PassiveSkillList& skills) const {
  return SumPassives(type, targetValue, skills);
}

float PassiveSkillEffectSpecification::GetHitPointBuffValue(Attribute attribute, CharacteristicType job,
                                                            const PassiveSkillList& skills) const {
  return Factor(Passive::HitPointUpAttribute, attribute, Passive::HitPointUpJob, job, skills);
}

float PassiveSkillEffectSpecification::GetAttackBuffValue(Attribute attribute, CharacteristicType job,
                                                          const PassiveSkillList& skills) const {
  return Factor(Passive::AttackUpAttribute, attribute, Passive::AttackUpJob, job, skills);
}

float PassiveSkillEffectSpecification::GetDeffenceBuffValue(Attribute attribute, CharacteristicType job,
                                                            const PassiveSkillList& skills) const {
  return Factor(Passive::DefenceUpAttribute, attribute, Passive::DeffenceUpJob, job, skills);
}

float PassiveSkillEffectSpecification::GetSkillDamageBuffValue(Attribute attribute, CharacteristicType job,
                                                               const PassiveSkillList& skills) const {
  return Factor(Passive::SkillDamageUpAttribute, attribute, Passive::SkillDamageUpJob, job, skills);
}

float PassiveSkillEffectSpecification::GetGimmickDamageBuffValue(const PassiveSkillList& skills) const {
  return 1.0f + CalculateBuffValue(Passive::GimmickDamageUp, skills);
}

float PassiveSkillEffectSpecification::GetGimmickDamagedBuffValue(const PassiveSkillList& skills) const {
  // The amount is added, not subtracted: -0.25 gives 0.75. There is no clamp, so a sum of -1 gives
  // 0.
  return 1.0f + CalculateBuffValue(Passive::GimmickDamagedDown, skills);
}

float PassiveSkillEffectSpecification::GetPoisionDamagedBuffValue(const PassiveSkillList& skills) const {
  return 1.0f + CalculateBuffValue(Passive::PoisonDamageDown, skills);
}

float PassiveSkillEffectSpecification::GetBurnDamagedBuffValue(const PassiveSkillList& skills) const {
  return 1.0f + CalculateBuffValue(Passive::BurnDamageDown, skills);
}

float PassiveSkillEffectSpecification::GetSkillDamagedBuffValue(Attribute attribute,
                                                                const PassiveSkillList& skills) const {
  return 1.0f + CalculateBuffValue(Passive::SkillDamagedDownAttribute, static_cast<float>(attribute), skills);
}

int PassiveSkillEffectSpecification::GetParalysisWalkCount(int normalCount, const PassiveSkillList& skills) const {
  // The sum is a count here, not a fraction. It is cut toward zero after adding, so two amounts of
  // 0.5 raise 3 to 4.
  return normalCount + static_cast<int>(CalculateBuffValue(Passive::ParalysisWalkCountUp, skills));
}

float PassiveSkillEffectSpecification::Factor(PassiveSkillEffectType byAttribute, Attribute attribute,
                                              PassiveSkillEffectType byJob, CharacteristicType job,
                                              const PassiveSkillList& skills) const {
  // Both sums join one factor instead of multiplying: 0.1 for the attribute and 0.25 for the job
  // give 1.35, not 1.375.
  return 1.0f + CalculateBuffValue(byAttribute, static_cast<float>(attribute), skills) +
         CalculateBuffValue(byJob, static_cast<float>(job), skills);
}

}  // namespace Vantle
