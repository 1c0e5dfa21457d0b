// The bases of the views that keep one hidden copy of each skill effect of the battle, and play them by name. A battle
// hands a few dozen effects to a hundred or so holders, the squares of the board among them, and plays few of them:
// each copy is made when its effect is first asked for, and stands among the others in the order in which they were
// added.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Vantle {

class EffectAnimationController;

// A copy made when it is first asked for stands where it would if all had been made at once: before the first made of
// those that come after it (`later`, in their order; those not made yet are empty).
void StandBefore(Node& copy, const std::vector<Ref<Node>>& later);

class NamedEffectHolder : public Component {
 public:
  void Initialize() { Clear(); }
  // A name that is held already keeps its effect. A missing template adds nothing.
  void AddEffect(const std::string& name, const TemplatePtr& effectTemplate);
  void RemoveEffect(const std::string& name);
  void Clear();

 protected:
  // Empty for a name that it does not hold. The first call for a name makes its hidden copy.
  Ref<EffectAnimationController> FindEffect(const std::string& name);

 private:
  struct HeldEffect {
    std::string name;
    TemplatePtr effectTemplate;  // Until its copy is made.
    Ref<EffectAnimationController> controller;
  };

  std::vector<HeldEffect>::iterator Held(const std::string& name);

  std::vector<HeldEffect> effects;  // In the order of adding.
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
