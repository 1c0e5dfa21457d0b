// The renderers of the single steps of a skill's announcement. The scene has one for each type of step.
#pragma once

#include <memory>
#include <string>

#include "battle/rules/skills/skill_stage_effect.h"
#include "engine/scene/component.h"

namespace Vantle {

class SkillStageEffectRendererBase : public Component {
 public:
  using StepPtr = std::shared_ptr<InGameSkillStageEffectData>;
  using PayloadPtr = std::shared_ptr<SkillStageEffectPayload>;

  // Comes once for each Render, possibly inside it.
  Handler<void(SkillStageEffectType)> OnCompleteHandler;

  virtual SkillStageEffectType EffectType() const { return SkillStageEffectType::None; }
  // Plays the step once its start time has passed.
  virtual void Render(const StepPtr& data, const PayloadPtr& payload);

 protected:
  // The name under which the views hold the step's effect.
  static std::string EffectName(const InGameSkillStageEffectData& data);

  virtual void Play(const InGameSkillStageEffectData& data, const SkillStageEffectPayload& payload) = 0;
  void Complete() { OnCompleteHandler(EffectType()); }
  Handler<> Completion() { return {this, &SkillStageEffectRendererBase::Complete}; }
};

}  // namespace Vantle
