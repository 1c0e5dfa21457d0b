/*
 * Runs a story's full-screen effects: a shake of the stage, and covers and fade-ins on an overlay.
 * The container finds an effect by its text, and its Play builds a tween and hands it to Run. When
 * the tween ends, Complete tidies up and then calls the handler once; Stop kills the tween and
 * tidies up.
 */
#include "story/story_screen_effects.h"

#include "domain/story/story_script_data.h"
#include "engine/layout/binder.h"
#include "engine/widgets/graphic.h"

namespace Vantle {

VANTLE_COMPONENT(StoryScreenShake)
VANTLE_COMPONENT(StoryScreenBlackout)
VANTLE_COMPONENT(StoryScreenWhiteout)
VANTLE_COMPONENT(StoryScreenFadeIn)
VANTLE_COMPONENT(StoryScreenEffectContainer)

void StoryScreenEfffectBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(animationTime);
}

void StoryScreenEfffectBase::Run(const Tween& next) {
  // The old tween must go first, or it would keep animating beside the new one.
  tween.Kill();
  tween = next.OnComplete([this] { Complete(); });
}

void StoryScreenShake::Bind(Binder& bind) {
  StoryScreenEfffectBase::Bind(bind);
  BIND_FIELDS(stage, strength);
}

void StoryScreenShake::Play(float duration) { Run(Animate(stage).Shake(TimeFor(duration), {strength, strength})); }

void StoryScreenShake::Complete() {
  PutStageBack();
  StoryScreenEfffectBase::Complete();
}

void StoryScreenShake::Stop() {
  StoryScreenEfffectBase::Stop();
  PutStageBack();
}

void StoryScreenShake::PutStageBack() const {
  // Stop also runs from OnDestroy, when the stage may already be gone.
  if (stage) stage->AnchoredPosition = {};
}

void StoryOverlayEffect::Bind(Binder& bind) {
  StoryScreenEfffectBase::Bind(bind);
  BIND_FIELDS(overlay);
}

// Callers pass a colour with alpha 0, and the fade brings it to 1. A duration of 0 takes
// animationTime, which is 0.5 unless bound otherwise.
void StoryOverlayEffect::Cover(Color from, float duration) {
  overlay->SetActive(true);
  overlay->Color = from;
  Run(Animate(overlay).Fade(1, TimeFor(duration)));
}

void StoryScreenFadeIn::Play(float duration) { Run(Animate(overlay).Fade(0, TimeFor(duration))); }

void StoryScreenFadeIn::Complete() {
  // Hiding precedes the handler; in the other order, a blackout started by the handler would lose
  // its overlay.
  HideOverlay();
  StoryOverlayEffect::Complete();
}

void StoryScreenFadeIn::Stop() {
  StoryOverlayEffect::Stop();
  HideOverlay();
}

void StoryScreenFadeIn::HideOverlay() const {
  if (overlay) overlay->SetActive(false);
}

void StoryScreenEffectContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(effects);
}

template <class T>
Ref<StoryScreenEfffectBase> StoryScreenEffectContainer::First() const {
  for (const auto& effect : effects) {
    if (dynamic_cast<T*>(effect.Get())) return effect;
  }
  return nullptr;
}

Ref<StoryScreenEfffectBase> StoryScreenEffectContainer::GetEffect(const std::string& screenEffectType) const {
  if (screenEffectType == ScriptParamScreenEffectType::Shake) return First<StoryScreenShake>();
  if (screenEffectType == ScriptParamScreenEffectType::Blackout) return First<StoryScreenBlackout>();
  if (screenEffectType == ScriptParamScreenEffectType::Whiteout) return First<StoryScreenWhiteout>();
  if (screenEffectType == ScriptParamScreenEffectType::FadeIn) return First<StoryScreenFadeIn>();
  return nullptr;
}

}  // namespace Vantle
