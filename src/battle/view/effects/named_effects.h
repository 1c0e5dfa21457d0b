// The bases of the views that keep one hidden copy of each skill effect of the battle, and play them by name.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Vantle {

class EffectAnimationController;

class NamedEffectHolder : public Component {
 public:
  void Initialize() { Clear(); }
  // A name that is held already keeps its effect. A missing template adds nothing.
  void AddEffect(const std::string& name, const TemplatePtr& effectTemplate);
  void RemoveEffect(const std::string& name);
  void Clear();

 protected:
  // Empty for a name that it does not hold.
  Ref<EffectAnimationController> FindEffect(const std::string& name) const;

 private:
  std::map<std::string, Ref<EffectAnimationController>> controllers;
};

// Plays a small effect where its node stands.
class SpotEffect : public NamedEffectHolder {
 public:
  // Cleared by being called. It comes for a name that is not held too.
  Handler<> OnCompleteHnadler;

  // Never launches inside this call, not even without a delay.
  void Play(const std::string& name, float delay);
  // False, with no completion, for a name that it does not hold.
  bool Launch(const std::string& name);

 protected:
  virtual void OnLaunchComplete() { OnCompleteHnadler.CallOnce(); }
};

}  // namespace Vantle
