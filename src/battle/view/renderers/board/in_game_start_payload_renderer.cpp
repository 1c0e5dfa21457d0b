/*
 * Fills the battle scene's views from a payload. Render does the full set-up: scenery, wave
 * layout, header, footer, member images and the prefabs of the stage effects. ShowAsItStands
 * repeats just the layout and the footer with the battle's current state. AddStageEffect sorts
 * prefabs into the views that will play them, under a name made from the asset bundle id.
 */
#include "battle/view/renderers/board/in_game_start_payload_renderer.h"

#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "battle/view/effects/cut_in_effects.h"
#include "battle/view/effects/field_skill_effect_board_view.h"
#include "battle/view/effects/member_attack_effect.h"
#include "battle/view/effects/skill_combo_count_effect.h"
#include "battle/view/effects/skill_stage_effect_views.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/hud/in_game_navigation.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

// Used for the log alone, for types that AddStageEffect has no view for. A type without a case
// here is written as its number, so a value of 40 would read "40".
std::string NameOfViewlessEffect(SkillStageEffectType type) {
  switch (type) {
    case SkillStageEffectType::None: return "None";
    case SkillStageEffectType::CharacterCutIn: return "CharacterCutIn";
    case SkillStageEffectType::EquipmentCutIn: return "EquipmentCutIn";
    case SkillStageEffectType::AttackMotion: return "AttackMotion";
    case SkillStageEffectType::SkillMotion2: return "SkillMotion2";
    default: return std::to_string(static_cast<int>(type));
  }
}

}  // namespace

VANTLE_COMPONENT(InGameStartPayloadRenderer)

void InGameStartPayloadRenderer::Bind(Binder& bind) {
  WaveRendererBase::Bind(bind);
  BIND_FIELDS(backGroundImage);
  BIND_PEERS(memberAttackEffect, inGameNavigation, eSkillComboCountEffect, fieldSkillEffectBoardView,
             skillScreenStageEffect, skillMotionStageEffect, targetSkillStageEffectContainer, cooperationAttackEffect);
}

void InGameStartPayloadRenderer::Render(const std::shared_ptr<InGameStartPayload>& payload) {
  const InGameStartPayload& start = Deref(payload);
  // If no scenery is loaded, the image keeps the sprite it already has.
  if (const SpritePtr scenery = InGameResourceContainer::GetInstance()->GetBackGroundImage())
    backGroundImage->Sprite = scenery;
  LayOutWave(start);

  inGameHeader->SetWaveNumber(start.WaveNumber, start.LastWaveNumber);
  inGameNavigation->Initialize();
  footer->SetParamater(start);
  cooperationAttackEffect->SetImage(start.Members);
  footer->SetTurnCount(start.TurnCount);
  memberAttackEffect->SetParameter(start.Members);

  // The effects come from the running battle, not from the payload, so the session's battle must
  // be in place before Render is called.
  for (const auto& effect : SessionOf(*this).Battle.StageEffects) AddStageEffect(*effect);
  eSkillComboCountEffect->Initialize();
}

// Leaves the scenery, the wave number in the header, the member images and the stage effects as
// they are, so it does not replace a first Render.
void InGameStartPayloadRenderer::ShowAsItStands(const InGameStartPayload& standing) {
  LayOutAsItStands(standing);
  footer->SetParamater(standing);
  footer->SetTurnCount(standing.TurnCount);
  // Passes true, where the wave change passes false and then leaves a second for the gauges to
  // show their gains.
  footer->RefreshSkillGauges(true);
}

void InGameStartPayloadRenderer::AddStageEffect(const InGameSkillStageEffectData& effect) {
  // An id below 1 means that the effect has no prefab, which is no error and is not logged. An id
  // of 1 or more whose prefab is missing is logged below.
  if (effect.PrefabAssetBundleId < 1) return;
  // The same text is the key for finding the prefab and for adding it to a view: id 1203 becomes
  // "1203". Change one use and the other has to follow.
  const std::string name = std::to_string(effect.PrefabAssetBundleId);
  const TemplatePtr prefab = InGameResourceContainer::GetInstance()->GetSkillStageEffect(name);
  // A missing prefab costs that one effect; the loop in Render goes on with the next.
  if (!prefab) return Log::Warning("Not Loaded Skill Effect:{0} ID:{1}", name, effect.Id);

  switch (effect.Type) {
    // Full-screen effects and those centred on a character share one view, and so one set of
    // names.
    case SkillStageEffectType::FullScreen:
    case SkillStageEffectType::CharacterCenter: return skillScreenStageEffect->AddEffect(name, prefab);
    case SkillStageEffectType::Target: return targetSkillStageEffectContainer->AddEffect(name, prefab);
    case SkillStageEffectType::Pattern: return fieldSkillEffectBoardView->AddEffect(name, prefab);
    case SkillStageEffectType::SkillMotion: return skillMotionStageEffect->AddEffect(name, prefab);
    // Cut-ins and the other types without a view end up here if they carry a prefab that was
    // found. They are logged and dropped.
    default: return Log::Warning("Not Found Type:" + NameOfViewlessEffect(effect.Type));
  }
}

}  // namespace Vantle
