/*
 * Fires a skill from start to finish and returns a report of changes that have already been made.
 * The Create methods settle what differs between kinds of skill (range, combo values, cut-in and
 * acting member) and all end in Fire. Fire picks the targets, runs the main effect and then the
 * sub effect, and merges their records into one SkillActions. The acting member is shared state:
 * it has to be set before Fire, which reads it for the voice and whose effects read it for stats.
 */
#include "battle/rules/skills/skill_actions_factory.h"

#include "battle/rules/actions/action_record.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/in_game_range_frame_data.h"
#include "battle/rules/skills/skill_targets.h"
#include "domain/equipment/equipment_information.h"

namespace Vantle {
namespace {

// Expects an effect that has already run, since its lists are merged here and not looked at again.
// A null effect adds nothing. A character hit by both main and sub effect appears once in the
// merged list.
void AppendSkillEffect(SkillActions& skill, const std::shared_ptr<SkillActionBase>& effect) {
  if (!effect) return;
  skill.Actions.push_back(effect);
  AppendOnce(skill.DamagedTargets, effect->DamagedTargets);
  AppendOnce(skill.DamagedGimmicks, effect->DamagedGimmicks);
  AppendOnce(skill.StartUncontrollableEnemies, effect->StartUncontrollableEnemies);
}

}  // namespace

std::shared_ptr<SkillActions> SkillActionsFactory::CreatePlayerActiveSkill(
    const std::shared_ptr<PlayerActiveSkillInformation>& information, int comboCount) {
  return FireActiveSkill(Deref(information), comboCount, SkillStageEffect::SkillType::PlayerActiveSkill,
                         activateCharacter->AssetBundleId);
}

// The player remains the acting character; the equipment supplies the skill and the cut-in.
std::shared_ptr<SkillActions> SkillActionsFactory::CreatePlayerEquipmentSkill(
    const std::shared_ptr<EquipmentInformation>& equipmentInformation, int comboCount) {
  const EquipmentInformation& equipment = Deref(equipmentInformation);
  return FireActiveSkill(Deref(equipment.ActiveSkill), comboCount, SkillStageEffect::SkillType::EquipmentActiveSkill,
                         equipment.CutinAssetBundleId);
}

std::shared_ptr<SkillActions> SkillActionsFactory::CreateMemberActiveSkill(
    const std::shared_ptr<CharacterActiveSkillInformation>& information, const MemberPtr& member, int comboCount) {
  // Set before firing, so that the effects work with this member's stats instead of the player's.
  activateMember = member;
  return FireActiveSkill(Deref(information), comboCount, SkillStageEffect::SkillType::MemberActiveSkill,
                         Deref(member).CutinAssetBundleId);
}

std::shared_ptr<SkillActions> SkillActionsFactory::CreatePlayerChargeSkill(
    const std::shared_ptr<PlayerChargeSkillInformation>& information) {
  const auto& skill = Deref(information);
  // Charge skills are not chained: an empty Combo has count 0 and adds no enhancement to either
  // effect.
  return Fire(skill, skill.AttackRange, Combo(), SkillStageEffect::SkillType::PlayerChargeSkill,
              activateCharacter->AssetBundleId);
}

std::shared_ptr<SkillActions> SkillActionsFactory::CreateMemberChargeSkill(
    const std::shared_ptr<CharacterChargeSkillInformation>& information, const MemberPtr& member) {
  activateMember = member;
  const auto& skill = Deref(information);
  return Fire(skill, skill.AttackRange, Combo(), SkillStageEffect::SkillType::MemberChargeSkill,
              Deref(member).CutinAssetBundleId);
}

std::shared_ptr<SkillActions> SkillActionsFactory::CreateEnemySkill(
    const std::shared_ptr<EnemyCharacterSkillInformation>& information) {
  // A boss that turns uncontrollable through this very skill replaces its current one in mid-use.
  const auto held = NotNull(information);
  // `information` may refer to a pointer that the character itself owns. Reading through the copy
  // in `held` keeps the skill alive until Fire returns.
  const auto& skill = *held;
  // Built at the moment of firing, because it depends on where the character faces now. The other
  // kinds of skill carry a finished range.
  const AttackRange range = AttackRangeFactory().Create(skill.AttackRangeType, activateCharacter->Direction);
  return Fire(skill, range, Combo(), SkillStageEffect::SkillType::EnemySkill, activateCharacter->AssetBundleId);
}

// One combo count yields two enhancing values, so main and sub effect can grow at different rates
// along the chain.
std::shared_ptr<SkillActions> SkillActionsFactory::FireActiveSkill(const ActiveSkillInformationBase& skill,
                                                                   int comboCount, SkillStageEffect::SkillType type,
                                                                   int cutinAssetBundleId) const {
  const Combo combo{comboCount, skill.GetMainComboEnhancingValue(comboCount),
                    skill.GetSubComboEnhancingValue(comboCount)};
  return Fire(skill, skill.AttackRange, combo, type, cutinAssetBundleId);
}

std::shared_ptr<SkillActions> SkillActionsFactory::Fire(const SkillInformationBase& skill, const AttackRange& range,
                                                        const Combo& combo, SkillStageEffect::SkillType type,
                                                        int cutinAssetBundleId) const {
  // Chosen once: the sub effect works on the same targets, wherever the main effect left them.
  const CharacterList targets = GetSkillTargetsService(puzzleField)
                                    .GetCharacters(activateCharacter, activateCharacter->Position, range,
                                                   skill.AttackTargetTypeId, skill.ThroughBlockFlag);

  auto result = std::make_shared<SkillActions>();
  // The effect is executed while this argument is evaluated, so all its changes are in place
  // before the sub effect starts.
  AppendSkillEffect(*result, ActivateSkillEffect(skill.MainEffectType, skill.mainSkillEffectValue, skill.Attribute,
                                                 range, targets, combo.Count, combo.MainEnhancingValue));
  // Each effect cuts its own copy of the targets. With five targets and a main limit of 1, the sub
  // effect still starts from all five.
  AppendSkillEffect(*result, ActivateSkillEffect(skill.SubEffectType, skill.subSkillEffectValue, skill.Attribute, range,
                                                 targets, combo.Count, combo.SubEnhancingValue));

  // Played first but made last, since it lists what the effects hit.
  const int voiceAssetBundleId = activateMember ? activateMember->VoiceAssetBundleId : 0;
  // Inserted at the front, giving the order stage effect, main, sub. If neither effect yields a
  // record, the stage effect is the only one.
  result->Actions.insert(
      result->Actions.begin(),
      std::make_shared<SkillStageEffect>(type, activateCharacter, skill.StageEffectGroupId, cutinAssetBundleId,
                                         voiceAssetBundleId, result->DamagedTargets, result->DamagedGimmicks));
  result->RangeData = std::make_shared<InGameRangeFrameData>(range, activateCharacter->Position, skill.Attribute);
  result->SkillComboCount = combo.Count;
  return result;
}

}  // namespace Vantle
