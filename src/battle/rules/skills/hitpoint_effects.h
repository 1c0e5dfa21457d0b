// The skill effects that deal damage or restore hit points.
#pragma once

#include <utility>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/skills/skill_action_base.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/stat_values.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// Whose stats a skill works with: the member's if one acts, else the acting character's.
struct SkillUser {
  SkillUser(const CharacterPtr& character, const MemberPtr& member);

  DamageInformation::CharacterType Kind;
  int AttackPower;
  int RecoveryPower;
  Vantle::Attribute Attribute;
  CharacteristicType Job;
};

class SkillDamageEffect : public TargetedSkillEffect {
 public:
  SkillDamageEffect(const CharacterPtr& character, const MemberPtr& member, CharacterList targets, Attribute attribute,
                    SkillEffectValues values, float combo);

  // Null for a character that the effect did not process.
  DamagePtr GetDamage(const CharacterPtr& target) const { return damages.Find(target); }

 protected:
  // Returns the total damage dealt.
  int AttackByPower(RandomGenerator& random);
  // Rolls evasion, applies the player's passives and lands the hit. Returns the final damage.
  int Deal(RandomGenerator& random, const CharacterPtr& target, int baseDamage, float attributeFactor = 1.0f,
           float criticalFactor = 1.0f);

  SkillUser user;

 private:
  float PassiveFactor(const InGameCharacterData& target) const;

  Attribute skillAttribute;
  CharacterDamages damages;
};

class SkillAttackByPower final : public SkillDamageEffect {
 public:
  VANTLE_ACTION_RECORD(SkillAttackByPower)
  using SkillDamageEffect::SkillDamageEffect;
  void Execute(RandomGenerator& random) override;
};

// Takes a share of each target's current hit points; never of the user's own.
class SkillAttackByPercentage final : public SkillDamageEffect {
 public:
  VANTLE_ACTION_RECORD(SkillAttackByPercentage)
  using SkillDamageEffect::SkillDamageEffect;
  void Execute(RandomGenerator& random) override;
};

// An attack by power after which the user regains a share of the total.
class SkillAbsorption final : public SkillDamageEffect {
 public:
  VANTLE_ACTION_RECORD(SkillAbsorption)
  SkillAbsorption(const CharacterPtr& character, const MemberPtr& member, CharacterList targets,
                  SkillEffectValues values, Attribute attribute)
      : SkillDamageEffect(character, member, std::move(targets), attribute, std::move(values), 0.0f) {}
  void Execute(RandomGenerator& random) override;

  DamagePtr Recovery;
};

// The user loses a share of its own maximum hit points.
class SkillReactionDamage final : public SkillActionBase {
 public:
  VANTLE_ACTION_RECORD(SkillReactionDamage)
  SkillReactionDamage(CharacterPtr character, SkillEffectValues values)
      : SkillActionBase(std::move(character)), effectValue(std::move(values)) {}
  void Execute(RandomGenerator& random) override;

  DamagePtr Damage;

 private:
  SkillEffectValues effectValue;
};

class SkillRecoveryEffect : public TargetedSkillEffect {
 public:
  SkillRecoveryEffect(const CharacterPtr& character, const MemberPtr& member, CharacterList targets,
                      SkillEffectValues values, float combo)
      : TargetedSkillEffect(character, std::move(targets), std::move(values), combo), user(character, member) {}

  // Null for a character that the effect did not process.
  DamagePtr GetRecovery(const CharacterPtr& target) const { return recoveries.Find(target); }

 protected:
  SkillUser user;
  CharacterDamages recoveries;
};

class SkillRecoveryByPower final : public SkillRecoveryEffect {
 public:
  VANTLE_ACTION_RECORD(SkillRecoveryByPower)
  SkillRecoveryByPower(const CharacterPtr& character, const MemberPtr& member, CharacterList targets,
                       Attribute skillAttribute, SkillEffectValues values, float combo)
      : SkillRecoveryEffect(character, member, std::move(targets), std::move(values), combo),
        attribute(skillAttribute) {}
  void Execute(RandomGenerator& random) override;

 private:
  Attribute attribute;
};

class SkillRecoveryByPercentage final : public SkillRecoveryEffect {
 public:
  VANTLE_ACTION_RECORD(SkillRecoveryByPercentage)
  using SkillRecoveryEffect::SkillRecoveryEffect;
  void Execute(RandomGenerator& random) override;
};

}  // namespace Vantle
