// Plays the announcement of a skill or a gimmick: a group of steps that all start together, each after its own wait.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/skills/skill_stage_effect.h"
#include "battle/view/skill_renderers/skill_action_renderer_base.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class SkillStageEffectRendererBase;

class SkillStageEffectPayloadRenderer : public PayloadRendererBase {
 public:
  // Not cleared by being called. It may come inside Render.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  // Throws for a step of a type that has no renderer.
  void Render(const std::shared_ptr<SkillStageEffectPayload>& payload);
  Ref<SkillStageEffectRendererBase> GetActionRender(SkillStageEffectType type) const;

 private:
  void Complete();

  std::vector<Ref<SkillStageEffectRendererBase>> actionRenderers;
};

class SkillStageEffectRenderer : public SkillActionRendererBase {
 public:
  void Bind(Binder& bind) override;
  std::string_view ActionName() const override { return SkillStageEffect::RecordName; }
  void Render(const ActionPtr& action) override;

 private:
  Ref<SkillStageEffectPayloadRenderer> effectRenderer;
};

}  // namespace Vantle
