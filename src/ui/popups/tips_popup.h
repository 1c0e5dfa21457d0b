// Shows one tip after another while the login or a battle loads.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "ui/framework/popup_base.h"
#include "ui/popups/tips_manager.h"

namespace Vantle {

class TipsPopup : public PopupBase<TipsPopup> {
 public:
  enum class Type : int { Title = 0, InGame = 1 };

  static void Open(Type type);

  void Bind(Binder& bind) override;
  void Hide(Handler<void()> callback = {}) override;
  void TapChangeText();

 private:
  static constexpr float delayTime = 0.35f;
  static constexpr float automaticFeedTime = 5.0f;

  void Prepare(Type type);
  void StopRotation();
  void FadeIn();
  void FadeInComplete();
  void AutomaticChangeText();
  Tween FadeTexts(float alpha, float seconds);

  std::vector<TipsScriptParam> List;
  bool isTouch = false;  // A tip is fully shown.
  bool isAutomatic = true;
  Tween sequence;
  Tween tween;
  Ref<Label> title;
  Ref<Label> description;
  Ref<Image> backGround;
  Ref<Button> TipsTapButton;
};

}  // namespace Vantle
