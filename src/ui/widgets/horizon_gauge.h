// Horizontal gauges. Values run from 0 to 1.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class HorizonGauge : public Component {
 public:
  static constexpr float DefaultTime = 2.1f;

  // At the end of an animated fill.
  Handler<void()> OnCompleteHandler;

  void Bind(Binder& bind) override;

  // Ignores the value that it already has, unless `skip` is set.
  void SetValue(float newValue, bool animation = false, bool skip = false, float time = DefaultTime);
  float Value() const { return value; }
  bool IsMax() const { return value >= 1; }
  virtual void Clear() { SetValue(0); }
  void Kill() { gaugetween.Kill(); }

 protected:
  void OnLateUpdate() override { Reveal(*mask, *gauge, shown); }
  // The window slides left and the picture in it slides right, so that only the picture's left part shows.
  void Reveal(Node& window, Node& picture, float share) const;

 private:
  Ref<Node> mask;
  Ref<Node> gauge;
  int gaugeWidth = 0;  // 0: that of the mask.
  float value = -1;
  float shown = 0;
  float gaugeTime = 0;
  Tween gaugetween;
};

// Has a second fill for the experience that is about to be gained.
class ExperienceGauge : public HorizonGauge {
 public:
  void Bind(Binder& bind) override;
  void SetGetValue(float newValue, bool animation);
  void Clear() override;

 private:
  void OnLateUpdate() override;

  Ref<Node> getValueMask;
  Ref<Node> getValueGauge;
  float getValue = -1;
  float shownGetValue = 0;
  Tween getValueTween;
};

}  // namespace Vantle
