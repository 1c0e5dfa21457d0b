// Fires one skill: applies its main and sub effect and returns the records of what they did.
#pragma once

#include <memory>
#include <utility>

#include "battle/rules/battle_types.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/rules/skills/skill_stage_effect.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/attack_range.h"
#include "domain/skill/skill_effect_type.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

class EquipmentInformation;

class SkillActionsFactory {
 public:
  // Members fire from the player's cell, so `character` is the player for their skills too.
  // Draws from `random`, the generator of the battle that `field` belongs to.
  SkillActionsFactory(RandomGenerator& random, CharacterPtr character, FieldPtr field)
      : random(random), activateCharacter(std::move(character)), puzzleField(std::move(field)) {}

  // `comboCount` is the skill's place in a chain of active skills, counted from 1.
  std::shared_ptr<SkillActions> CreatePlayerActiveSkill(
      const std::shared_ptr<PlayerActiveSkillInformation>& information, int comboCount);
  std::shared_ptr<SkillActions> CreatePlayerEquipmentSkill(
      const std::shared_ptr<EquipmentInformation>& equipmentInformation, int comboCount);
  std::shared_ptr<SkillActions> CreateMemberActiveSkill(
      const std::shared_ptr<CharacterActiveSkillInformation>& information, const MemberPtr& member, int comboCount);
  std::shared_ptr<SkillActions> CreatePlayerChargeSkill(
      const std::shared_ptr<PlayerChargeSkillInformation>& information);
  std::shared_ptr<SkillActions> CreateMemberChargeSkill(
      const std::shared_ptr<CharacterChargeSkillInformation>& information, const MemberPtr& member);
  // For enemies and NPCs. The range turns with the character.
  std::shared_ptr<SkillActions> CreateEnemySkill(const std::shared_ptr<EnemyCharacterSkillInformation>& information);

  // The executed record of one effect; null for None and for a type that is not known.
  std::shared_ptr<SkillActionBase> ActivateSkillEffect(ActiveSkillEffectType effectType,
                                                       const SkillEffectValues& effectValue, Attribute attribute,
                                                       const AttackRange& attackRange,
                                                       const CharacterList& targetCharacters, int skillComboCount,
                                                       float comboEnhancingValue) const;

 private:
  struct Combo {
    int Count = 0;
    float MainEnhancingValue = 0.0f;
    float SubEnhancingValue = 0.0f;
  };

  std::shared_ptr<SkillActions> FireActiveSkill(const ActiveSkillInformationBase& skill, int comboCount,
                                                SkillStageEffect::SkillType type, int cutinAssetBundleId) const;
  std::shared_ptr<SkillActions> Fire(const SkillInformationBase& skill, const AttackRange& range, const Combo& combo,
                                     SkillStageEffect::SkillType type, int cutinAssetBundleId) const;

  RandomGenerator& random;
  CharacterPtr activateCharacter;
  MemberPtr activateMember;
  FieldPtr puzzleField;
};

}  // namespace Vantle
