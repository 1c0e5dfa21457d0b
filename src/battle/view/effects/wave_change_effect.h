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
  // The wave just cleared shows first, out of the count it had then: an accepted emergency wave raises the count
  // only for the wave that follows.
  void Play(int nextWaveCount, int maxWaveCount, int clearedMaxWaveCount);
  void Play(int nextWaveCount, int maxWaveCount) { Play(nextWaveCount, maxWaveCount, maxWaveCount); }

 private:
  void ShowCount(int waveCount, int maxWaveCount);
  void OnWipeOut();
  void OnComplete();

  Ref<EffectAnimationController> eController;
  Ref<Label> eWaveCount;
  int mNextWaveCount = 0;
  int mMaxWaveCount = 0;
};

}  // namespace Vantle
