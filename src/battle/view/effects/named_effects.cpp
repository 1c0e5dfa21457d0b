/*
 * Holds skill effects by name and turns a template into a node when its name is first looked up.
 * AddEffect stores the template, FindEffect swaps it for a hidden copy, and later calls return
 * that copy. SpotEffect builds on this: Play waits, Launch finds and starts the effect, and its
 * end puts the copy away and reports completion.
 */
#include "battle/view/effects/named_effects.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "battle/view/effects/effect_playback.h"
#include "engine/layout/template.h"

namespace Vantle {

void StandBefore(Node& copy, const std::vector<Ref<Node>>& later) {
  const auto next = std::ranges::find_if(later, [](const Ref<Node>& node) { return static_cast<bool>(node); });
  // With A, B and C held and just C made, B's copy goes in front of C. With no later copy made, it
  // stays where it was put.
  if (next != later.end()) copy.SetSiblingIndex((*next)->SiblingIndex());
}

void NamedEffectHolder::AddEffect(const std::string& name, const TemplatePtr& effectTemplate) {
  if (!effectTemplate || Held(name) != effects.end()) return;
  // Checked while adding, as FindEffect uses the copy's controller without a test.
  if (!effectTemplate->Root().GetComponent<EffectAnimationController>()) {
    return Log::Error("NotFound EffectAnimationController: {0}", name);
  }
  effects.push_back({.name = name, .effectTemplate = effectTemplate});
}

void NamedEffectHolder::RemoveEffect(const std::string& name) {
  const auto found = Held(name);
  if (found == effects.end()) return;
  if (found->controller) found->controller->GetNode()->Destroy();
  effects.erase(found);
}

void NamedEffectHolder::Clear() {
  for (const HeldEffect& effect : effects) {
    if (effect.controller) effect.controller->GetNode()->Destroy();
  }
  effects.clear();
}

std::vector<NamedEffectHolder::HeldEffect>::iterator NamedEffectHolder::Held(const std::string& name) {
  return std::ranges::find(effects, name, &HeldEffect::name);
}

Ref<EffectAnimationController> NamedEffectHolder::FindEffect(const std::string& name) {
  const auto found = Held(name);
  if (found == effects.end()) return nullptr;
  // Taking the template out makes this branch run once for each entry.
  if (const TemplatePtr effectTemplate = std::exchange(found->effectTemplate, nullptr)) {
    found->controller = effectTemplate->Instantiate<EffectAnimationController>(GetNode());
    found->controller->GetNode()->SetLocalPosition({});
    found->controller->Hide();
    std::vector<Ref<Node>> later;
    for (auto next = found + 1; next != effects.end(); ++next)
      later.push_back(next->controller ? next->controller->GetNode() : nullptr);
    StandBefore(*found->controller->GetNode(), later);
  }
  return found->controller;
}

void SpotEffect::Play(const std::string& name, float delay) {
  Delay(delay, [this, name] {
    // Launch reports nothing for an unknown name, so completion is given here, or a caller would
    // go on waiting.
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
    // Put away before reporting, since the handler may launch the same effect again.
    PutEffectAway(controller);
    OnLaunchComplete();
  };
  StartEffect(controller, "Play", {this, finish});
  return true;
}

}  // namespace Vantle
