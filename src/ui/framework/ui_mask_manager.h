// The full-screen covers of the main scene, which block touches and hide changes of page.
#pragma once

#include "core/scene/mono_singleton_base.h"
#include "engine/widgets/image.h"

namespace Vantle {

// Takes every touch while it is enabled.
class UIMask : public BoxImage {
 public:
  static constexpr int DEFAULT_ORDER = 100;

  bool Lock = false;  // While set, Hide refuses.

  void ShowClear(Vantle::Color color = Color::Clear);
  void ShowBlack() { ShowClear(Color::Black); }
  void ShowWhite() { ShowClear(Color::White); }
  void ShowSemiBlack();
  void ShowSemiWhite();
  void Hide();

  void SetOrder(int index) { GetNode()->SetSiblingIndex(index); }
  // Directly in front of a sibling.
  void SetOrder(const Ref<Node>& node) { SetOrder(node->SiblingIndex() + 1); }
};

// It is gone at the end of every fade: to keep the screen covered, show a mask of the same colour in the callback.
// A fade out also unlocks and hides the three masks. A later fade replaces an earlier one with its callback.
class UIFadeMask : public BoxImage {
 public:
  static constexpr float DEFAULT_FADE_IN_TIME = 0.5f;
  static constexpr float DEFAULT_FADE_OUT_TIME = 1.5f;
  static constexpr float FADE_IN_END_VALUE = 1;
  static constexpr float FADE_OUT_END_VALUE = 0;

  void FadeInBlack(Handler<void()> callback = {}, float fadeTime = DEFAULT_FADE_IN_TIME);
  void FadeOutBlack(Handler<void()> callback = {}, float fadeTime = DEFAULT_FADE_OUT_TIME);
  void FadeInWhite(Handler<void()> callback = {}, float fadeTime = DEFAULT_FADE_IN_TIME);
  void FadeOutWhite(Handler<void()> callback = {}, float fadeTime = DEFAULT_FADE_OUT_TIME);
  void FadeInBlack(float fadeTime, Handler<void()> callback) { FadeInBlack(std::move(callback), fadeTime); }
  void FadeOutBlack(float fadeTime, Handler<void()> callback) { FadeOutBlack(std::move(callback), fadeTime); }
  void FadeInWhite(float fadeTime, Handler<void()> callback) { FadeInWhite(std::move(callback), fadeTime); }
  void FadeOutWhite(float fadeTime, Handler<void()> callback) { FadeOutWhite(std::move(callback), fadeTime); }
  void Fade(Vantle::Color color, float endValue, Handler<void()> callback, float fadeTime);
  // Until the next fade, touches pass to what this one uncovers: for a page that may be used while it brightens.
  void LetTouchesThrough() { RaycastTarget = false; }

 private:
  void OnFade();
  void CoverOnceHalfWay(float endValue);

  Handler<void()> OnComplete;
  Tween fade;
  bool coversHalfWay = false;  // A planted fault's: one frame wholly covered, half-way through the fade.
};

class UIMaskManager : public MonoSingletonBase<UIMaskManager> {
 public:
  static constexpr float FADE_OUT_ITME_TITLE = 2.0f;
  static constexpr float FADE_IN_ITME_TITLE = 1.5f;
  static constexpr float FADE_IN_ITME_GACH = 0.3f;
  static constexpr float FADE_OUT_ITME_GACH = 2.0f;
  static constexpr float FADE_OUT_ITME_HOME = 2.0f;

  Ref<Vantle::UIFadeMask> UIFadeMask;
  Ref<UIMask> UIFrontMask;
  Ref<UIMask> UISubFrontMask;
  Ref<UIMask> UICenterMask;

  void Bind(Binder& bind) override;
  void HideAll() const;
  void UnLockAll() const;
};

}  // namespace Vantle
