/*
 * Turns a skill's stage effect record into a payload and plays all steps of its group side by
 * side. Each step goes to the renderer in the scene whose effect type matches its own. When the
 * last step reports, the payload renderer completes, and through it the action.
 */
#include "battle/view/effects/skill_stage_effect_renderer.h"

#include <array>
#include <stdexcept>
#include "battle/flow/battle_session.h"

#include "base/log.h"
#include "battle/view/effects/stage_effect_step_renderers.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

std::string NameOfStepType(SkillStageEffectType type) {
  // The order follows the numbers of the enum, as the value is the index. A value past the end,
  // say 10, or a negative one, which the cast makes huge, is shown as its number.
  static constexpr std::array Names{"None",   "CharacterCutIn", "EquipmentCutIn", "FullScreen",   "CharacterCenter",
                                    "Target", "Pattern",        "SkillMotion",    "AttackMotion", "SkillMotion2"};
  const auto index = static_cast<std::size_t>(type);
  return index < Names.size() ? Names[index] : ToText(static_cast<int>(type));
}

}  // namespace

VANTLE_COMPONENT(SkillStageEffectPayloadRenderer)
VANTLE_COMPONENT(SkillStageEffectRenderer)

void SkillStageEffectPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(actionRenderers);
}

void SkillStageEffectPayloadRenderer::Render(const std::shared_ptr<SkillStageEffectPayload>& payload) {
  const auto start = [this, payload](const SkillStageEffectRendererBase::StepPtr& step, const Handler<>& done) {
    const auto renderer = GetActionRender(step->Type);
    if (!renderer) throw std::runtime_error("action renderer not found. Type=" + NameOfStepType(step->Type));
    // Set before Render, because a step with nothing to show completes inside that call.
    OnNext(renderer->OnCompleteHandler, done);
    renderer->Render(step, payload);
  };
  SideBySide(payload->Actions, start, {this, &SkillStageEffectPayloadRenderer::Complete});
}

Ref<SkillStageEffectRendererBase> SkillStageEffectPayloadRenderer::GetActionRender(SkillStageEffectType type) const {
  for (const auto& renderer : actionRenderers) {
    // The first match wins. Null means no renderer, which Render turns into an exception.
    if (renderer->EffectType() == type) return renderer;
  }
  return nullptr;
}

void SkillStageEffectPayloadRenderer::Complete() {
  Log::Info("Complete");
  OnCompleteHandler();
}

void SkillStageEffectRenderer::Bind(Binder& bind) {
  SkillActionRendererBase::Bind(bind);
  BIND_PEERS(effectRenderer);
}

void SkillStageEffectRenderer::Render(const ActionPtr& action) {
  // The cast is unchecked, so the action must be a SkillStageEffect.
  const auto& record = static_cast<const SkillStageEffect&>(*action);
  const auto payload = std::make_shared<SkillStageEffectPayload>(
      record.Character, nullptr, record.ActivePosition, record.CutinAssetBundleId, record.VoiceAssetBundleId,
      StageEffectsOfGroup(SessionOf(*this).Battle.StageEffects, record.SkillEffectGroupId), record.Targets,
      record.TargetGimmicks);
  // Has to come before Render, since the whole group may complete inside it.
  OnNext(effectRenderer->OnCompleteHandler, Completion());
  effectRenderer->Render(payload);
}

}  // namespace Vantle
