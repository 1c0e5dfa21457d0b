// The steps that every attack, skill, gimmick and ailment tick shares when it changes hit points.
#pragma once

#include "battle/rules/battle_types.h"
#include "battle/rules/characters/damage_information.h"
#include "core/enums/shared_enums.h"
#include "domain/skill/skill_effect_type.h"

namespace Vantle {

struct Hit {
  int Damage = 0;
  DamageInformation::CharacterType Attacker = DamageInformation::CharacterType::None;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  float AttributeFactor = 1.0f;
  float CriticalFactor = 1.0f;
  bool Miss = false;
};

// Takes the damage off the target. A boss that the hit drives to its threshold turns
// uncontrollable first and joins the list.
DamagePtr LandHit(RandomGenerator& random, const CharacterPtr& target, const Hit& hit,
                  CharacterList& startUncontrollableEnemies);

// The result carries the whole amount, even where the hit points stop at their maximum.
DamagePtr Heal(const CharacterPtr& target, int amount, DamageInformation::CharacterType healer,
               Attribute attribute = Attribute::None);

// Turns the hit into a miss if the target evades. A hit without damage takes no draw.
void RollEvasion(RandomGenerator& random, Hit& hit, const InGameCharacterData& target, Attribute attribute,
                 CharacteristicType job);

// Truncates. A factor below zero cancels the damage; it does not heal.
int ScaleDamage(int damage, float factor);

// Whether a debuff or ailment takes hold. The player's equipment gets a second draw to ward it off.
bool DrawGuardedLots(RandomGenerator& random, float raito, const InGameCharacterData& target,
                     PassiveSkillEffectType guardType);

// Someone making a normal attack, with the figures that are fixed before the first target is hit.
struct Striker {
  // Both roll for a critical hit.
  static Striker Of(RandomGenerator& random, const CharacterPtr& character);
  static Striker Of(RandomGenerator& random, const InGameTeamMemberData& member, const InGameCharacterData& player);
  // A member that shares a critical roll already made.
  static Striker Of(const InGameTeamMemberData& member, const InGameCharacterData& player, float criticalFactor);

  // The sub-attribute is used when it alone is strong against the target.
  Vantle::Attribute AttributeAgainst(const InGameCharacterData& target) const;
  // The formula's damage, before evasion. Defence buffs count as against `defendedAttribute`.
  Hit Swing(RandomGenerator& random, const InGameCharacterData& target, Vantle::Attribute defendedAttribute,
            int hitBonus, int chainBonus) const;
  // A swing followed by the target's evasion roll.
  Hit Strike(RandomGenerator& random, const InGameCharacterData& target, int hitBonus, int chainBonus) const;

  DamageInformation::CharacterType Kind = DamageInformation::CharacterType::None;
  int Power = 0;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  Vantle::Attribute SubAttribute = Vantle::Attribute::None;
  CharacteristicType Job = CharacteristicType::None;
  float AttackBuff = 1.0f;
  float CriticalFactor = 1.0f;
};

// Traces an evaded hit in the development log.
void LogMiss(const InGameCharacterData& target);

}  // namespace Vantle
