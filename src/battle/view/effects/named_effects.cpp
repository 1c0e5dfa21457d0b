#include "battle/view/effects/named_effects.h"

#include "base/log.h"
#include "battle/view/effects/effect_playback.h"
#include "engine/layout/template.h"

namespace Vantle {

void NamedEffectHolder::AddEffect(const std::string& name, const TemplatePtr& effectTemplate) {
  if (!effectTemplate || controllers.contains(name)) return;
  if (!effectTemplate->Root().GetComponent<EffectAnimationController>()) {
    return Log::Error("NotFound EffectAnimationController: {0}", name);
  }
  const auto controller = effectTemplate->Instantiate<EffectAnimationController>(GetNode());
  controller->GetNode()->SetLocalPosition({});
  controller->Hide();
  controllers.emplace(name, controller);
}

void NamedEffectHolder::RemoveEffect(const std::string& name) {
  if (const auto controller = FindEffect(name)) controller->GetNode()->Destroy();
  controllers.erase(name);
}

void NamedEffectHolder::Clear() {
  for (const auto& [name, controller] : controllers) controller->GetNode()->Destroy();
  controllers.clear();
}

Ref<EffectAnimationController> NamedEffectHolder::FindEffect(const std::string& name) const {
  const auto found = controllers.find(name);
  return found == controllers.end() ? nullptr : found->second;
}

void SpotEffect::Play(const std::string& name, float delay) {
  Delay(delay, [this, name] {
    if (!Launch(name)) OnLaunchComplete();
  });
}

bool SpotEffect::Launch(const std::string& name) {
  const auto controller = FindEffect(name);
  if (!controller) {
    Log::Error("Not Found 1x1Effect:{0}", name);
    return false;
  }
  const auto finish = [this, controller] {
    PutEffectAway(controller);
    OnLaunchComplete();
  };
  StartEffect(controller, "Play", {this, finish});
  return true;
}

}  // namespace Vantle
