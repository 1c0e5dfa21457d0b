// The wipe between two waves, with the count of waves.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Vantle {

class EffectAnimationController;
class Label;

class WaveChangeEffect : public Component {
 public:
  // Neither is cleared by being called.
  Handler<> OnWipeOutHandler;  // The screen is covered.
  Handler<> OnCompleteHandler;

  static std::string_view TemplatePath() { return "InGame/Effects/EffWipeGear"; }

  void Bind(Binder& bind) override;
  void Play(int nextWaveCount, int maxWaveCount);

 private:
  void ShowCount(int waveCount);
  void OnWipeOut();
  void OnComplete();

  Ref<EffectAnimationController> eController;
  Ref<Label> eWaveCount;
  int mNextWaveCount = 0;
  int mMaxWaveCount = 0;
};

}  // namespace Vantle
