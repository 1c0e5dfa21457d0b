// Turns the equipment's passive skills into the factors that the battle formulas multiply by.
#pragma once

#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {

class PassiveSkillEffectSpecification {
 public:
  // The sum of the amounts of one kind; with a target value, of the skills limited to that attribute or job.
  float CalculateBuffValue(PassiveSkillEffectType type, const PassiveSkillList& skills) const;
  float CalculateBuffValue(PassiveSkillEffectType type, float targetValue, const PassiveSkillList& skills) const;

  float GetHitPointBuffValue(Attribute attribute, CharacteristicType job, const PassiveSkillList& skills) const;
  float GetAttackBuffValue(Attribute attribute, CharacteristicType job, const PassiveSkillList& skills) const;
  float GetDeffenceBuffValue(Attribute attribute, CharacteristicType job, const PassiveSkillList& skills) const;
  float GetSkillDamageBuffValue(Attribute attribute, CharacteristicType job, const PassiveSkillList& skills) const;
  float GetGimmickDamageBuffValue(const PassiveSkillList& skills) const;

  // Factors of the damage taken: only a negative amount lowers it.
  float GetSkillDamagedBuffValue(Attribute attribute, const PassiveSkillList& skills) const;
  float GetGimmickDamagedBuffValue(const PassiveSkillList& skills) const;
  float GetPoisionDamagedBuffValue(const PassiveSkillList& skills) const;
  float GetBurnDamagedBuffValue(const PassiveSkillList& skills) const;

  int GetParalysisWalkCount(int normalCount, const PassiveSkillList& skills) const;

 private:
  float Factor(PassiveSkillEffectType byAttribute, Attribute attribute, PassiveSkillEffectType byJob,
               CharacteristicType job, const PassiveSkillList& skills) const;
};

}  // namespace Vantle
