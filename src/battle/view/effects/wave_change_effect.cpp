/*
 * Covers the screen with a wipe, lets a listener act behind it, then uncovers the next wave. The
 * count changes while nothing can be seen.
 */
#include "battle/view/effects/wave_change_effect.h"

#include "base/format.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/view/effects/effect_playback.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(WaveChangeEffect)

void WaveChangeEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eController, eWaveCount);
}

void WaveChangeEffect::Play(int nextWaveCount, int maxWaveCount, int clearedMaxWaveCount) {
  mNextWaveCount = nextWaveCount;
  mMaxWaveCount = maxWaveCount;
  // Play(4, 5, 3) shows "3/3" while fading in and "4/5" while fading out.
  ShowCount(nextWaveCount - 1, clearedMaxWaveCount);
  InGameSound::PlaySe(InGameSound::JINGLE_WAVE_CLEAR);
  StartEffect(eController, "FadeIn", {this, &WaveChangeEffect::OnWipeOut});
}

void WaveChangeEffect::ShowCount(int waveCount, int maxWaveCount) {
  eWaveCount->Text = Format("{0}/{1}", waveCount, maxWaveCount);
}

void WaveChangeEffect::OnWipeOut() {
  // Runs before the fade out starts, so changes made inside the handler stay hidden.
  OnWipeOutHandler();
  ShowCount(mNextWaveCount, mMaxWaveCount);
  StartEffect(eController, "FadeOut", {this, &WaveChangeEffect::OnComplete});
}

void WaveChangeEffect::OnComplete() {
  // Put away first, so the listener finds the wipe gone.
  PutEffectAway(eController);
  OnCompleteHandler();
}

}  // namespace Vantle
