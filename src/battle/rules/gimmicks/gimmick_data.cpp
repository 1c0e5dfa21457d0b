/*
 * Sets up a gimmick from its master row and answers the questions that the battle asks of it: when
 * it launches or disappears, whom it concerns and which areas it covers. The factory checks the
 * kind of gimmick, then the constructor copies the row, raises the effect amounts by the skill
 * combo and, if a character set the gimmick, takes over that author's power and buffs. The turn
 * tests read CurrentTurn, which AdvanceTurn raises. The character tests share one rule and differ
 * in the target type id they pass to it.
 */
#include "battle/rules/gimmicks/gimmick_data.h"

#include "base/log.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "core/constants/in_game_constant.h"
#include "core/constants/skill_constant.h"
#include "data/master/skill_repositories.h"
#include "data/wire/master/field_records.h"

namespace Vantle {
namespace {

// None when the master data does not enhance this kind of effect.
std::optional<float> FindGimmickComboFactor(GimmickEffectType effectType, int comboCount) {
  // The cast works because the gimmick effects are numbered like the skill effects, so a gimmick
  // shares the combo table of the matching skill effect.
  const auto information =
      MasterSkillEffectInformationRepository::GetInstance()->FindBySkillEffectId(static_cast<int>(effectType));
  // An enhancing id below 1 means that the effect has no combo row. No value is returned instead
  // of 0, because an attack amount is multiplied by the factor and 0 would wipe it out.
  if (!information || information->skillComboEnhancingId < 1) return std::nullopt;
  const auto row = MasterSkillComboEnhancingRepository::GetInstance()->Find(information->skillComboEnhancingId);
  if (!row) return std::nullopt;
  switch (comboCount) {
    case 2: return row->enhanceCombo2Value;
    case 3: return row->enhanceCombo3Value;
    case 4: return row->enhanceCombo4Value;
    case 5: return row->enhanceCombo5Value;
    case 6: return row->enhanceCombo6Value;
    case 7: return row->enhanceCombo7Value;
    default: return 0.0f;
  }
}

GimmickData::AuthorType AuthorTypeOf(const InGameCharacterData& character) {
  if (character.IsEnemy()) return GimmickData::AuthorType::Enemy;
  if (character.IsNonPlayer()) return GimmickData::AuthorType::Npc;
  return character.IsPlayer() ? GimmickData::AuthorType::Player : GimmickData::AuthorType::None;
}

}  // namespace

GimmickData::GimmickData(const MasterGimmickDto& dto, const CharacterPtr& character, const MemberPtr& member,
                         PuzzleBoardPoint position, int skillComboCount)
    : Type(static_cast<GimmickType>(dto.settingId)),
      GimmickId(dto.id),
      AssetBundleId(dto.assetbundleId),
      SoundId(dto.soundId),
      BootTypeId(dto.bootTypeId),
      EnableTypeId(dto.enableTypeId),
      StageEffectGroupId(dto.effectGroupId),
      BootSpan(dto.bootSpan),
      DisappearanceTurn(dto.disappearanceTurn),
      OneTimeFlag(dto.oneTimeFlag),
      TargetId(dto.targetId),
      AttackerTargetTypeId(dto.attackerTargetTypeId),
      AttackTargetTypeId(dto.attackTargetTypeId),
      Size(dto.widthSizeValue, dto.heightSizeValue),
      Position(position),
      Direction(static_cast<FieldDirection>(dto.direction)),
      Hitpoint(dto.hitPoint),
      AttackPower(dto.attack),
      RecoveryPower(dto.recover),
      AttackRangeType(static_cast<Vantle::AttackRangeType>(dto.attackRangeId)),
      ThroughBlockFlag(dto.throughBlockFlag),
      EffectType(static_cast<GimmickEffectType>(dto.effectId)),
      SubEffectType(static_cast<GimmickEffectType>(dto.subEffectId)),
      offsetPosition{dto.positionX, dto.positionY, dto.positionZ},
      offsetRotation{dto.rotateX, dto.rotateY, dto.rotateZ},
      ComboType(dto.skillEffectComboTypeId) {
  // These calls read ComboType, so they stay in the body. Members are initialized in the order of
  // their declaration, and ComboType is declared after both value maps; in the initializer list
  // the maps would be built before it is set.
  const float mainAmount = getSkillComboEnhancedValue(true, EffectType, dto.effect2Value, skillComboCount);
  const float subAmount = getSkillComboEnhancedValue(false, SubEffectType, dto.subEffect2Value, skillComboCount);
  // The combo raises the value under key 2 alone; the other four come straight from the row.
  mainSkillEffectValue = {
      {1, dto.effect1Value}, {2, mainAmount}, {3, dto.effect3Value}, {4, dto.effect4Value}, {5, dto.effect5Value}};
  subSkillEffectValue = {{1, dto.subEffect1Value},
                         {2, subAmount},
                         {3, dto.subEffect3Value},
                         {4, dto.subEffect4Value},
                         {5, dto.subEffect5Value}};
  // Runs last because it replaces the attack and recovery power copied from the row. Hit points
  // stay those of the row whoever the author is.
  if (character) InheritFromAuthor(*character, member);
}

// The buffs that the author has at this moment stay with the gimmick for good.
void GimmickData::InheritFromAuthor(const InGameCharacterData& character, const MemberPtr& member) {
  // A member takes precedence over the character for author, power and attribute, while the
  // characteristic type and the buffs come from the character in both cases.
  Author = member ? AuthorType::Member : AuthorTypeOf(character);
  AttackPower = member ? member->AttackPower : character.AttackPower.Value;
  RecoveryPower = member ? member->RecoveryPower : character.RecoveryPower.Value;
  Attribute = member ? member->Attribute : character.Attribute;
  CharacteristicType = character.CharacteristicType;
  // Attribute and CharacteristicType must be set before these two calls, which look up the buffs
  // that match them.
  AttackBuffValue = character.GetAttackBuffValue(Attribute, CharacteristicType);
  CriticalBuffValue = character.GetCriticalBuffValue(Attribute, CharacteristicType);
}

// With a span of 3 it launches on turns 3, 6 and 9. Turn 0 passes as well, so the counter has to
// advance before the first test. The span is tested first to avoid a division by zero.
bool GimmickData::IsLaunchTurn() const { return BootSpan >= 1 && CurrentTurn % BootSpan == 0; }

// With a span of 3, turn 4 gives 3 - 1 = 2 and turn 6 gives 3 - 0 = 3, the wait until turn 9.
int GimmickData::GetLaunchTurn() const { return BootSpan < 1 ? -1 : BootSpan - CurrentTurn % BootSpan; }

// Stays true on every turn after the limit, so a gimmick still on the field then is due to leave.
// A limit below 1 means that it never leaves by turns.
bool GimmickData::IsDisappearanceTurn() const { return DisappearanceTurn >= 1 && CurrentTurn >= DisappearanceTurn; }

bool GimmickData::IsLaunchableCharacter(const CharacterPtr& character) const {
  return TargetTypeAdmits(TargetId, character);
}

bool GimmickData::IsAttackTargetCharacter(const CharacterPtr& character) const {
  return TargetTypeAdmits(AttackTargetTypeId, character);
}

bool GimmickData::IsAttackerTargetCharacter(const CharacterPtr& character) const {
  return TargetTypeAdmits(AttackerTargetTypeId, character);
}

bool GimmickData::IsSkillTargetCharacter(const CharacterPtr& character) const {
  // A gimmick without an attacker target type is found by the player's skills and nobody else's; a
  // null character gives false here.
  if (AttackerTargetTypeId == InGameConstant::ATTACK_TARGET_TYPE_ID_NONE) return character && character->IsPlayer();
  return IsAttackerTargetCharacter(character);
}

std::vector<PuzzleBoardRect> GimmickData::CreateAttackAreas(const AttackRange& attackRange,
                                                            std::optional<PuzzleBoardPoint> position) const {
  // Passing a position gives the areas as they would lie from another cell, without moving the
  // gimmick.
  return PuzzleBoardRect::CreateRects(position.value_or(Position), attackRange.Areas);
}

float GimmickData::getSkillComboEnhancedValue(bool isMainEffect, GimmickEffectType effectType, float effectValue,
                                              int skilComboCount) const {
  // The combo type says which of the two effects grows: the main one, the sub one or both. The
  // other keeps its value.
  const int ownComboType =
      isMainEffect ? SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_MAIN : SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_SUB;
  const bool enhanced = ComboType == ownComboType || ComboType == SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_BOTH;
  // A combo of 0 or 1 enhances nothing; layout gimmicks come with 0.
  if (skilComboCount <= 1 || !enhanced) return effectValue;

  const auto factor = FindGimmickComboFactor(effectType, skilComboCount);
  if (!factor) return effectValue;
  // Powers are multiplied and chances are added to: a factor of 1.5 turns an attack value of 200
  // into 300, and a factor of 10 turns a poison chance of 20 into 30. Damage by percentage is in
  // neither group and stays as it is, even when a factor was found.
  switch (effectType) {
    case GimmickEffectType::Attack:
    case GimmickEffectType::AttackDown:
    case GimmickEffectType::DeffenceDown: return effectValue * *factor;
    case GimmickEffectType::Poison:
    case GimmickEffectType::Burn:
    case GimmickEffectType::Paralysis:
    case GimmickEffectType::Sleep: return effectValue + *factor;  // A chance grows by percentage points.
    default: return effectValue;
  }
}

GimmickPtr GimmickFactory::Create(const MasterGimmickDto& dto, const CharacterPtr& character, const MemberPtr& member,
                                  PuzzleBoardPoint position, int skillComboCount) const {
  // Keeps the constructor's cast to GimmickType within the known kinds. Callers have to expect
  // null.
  if (dto.settingId < InGameConstant::GIMMICK_SETTING_ID_LAND ||
      dto.settingId > InGameConstant::GIMMICK_SETTING_ID_WALL) {
    Log::Error("Not Found GimmickType:{0}", dto.settingId);
    return nullptr;
  }
  return std::make_shared<GimmickData>(dto, character, member, position, skillComboCount);
}

}  // namespace Vantle
