/*
 * Shows random tips in a loop while the popup is open. FadeIn shows one, FadeInComplete waits 5
 * seconds, AutomaticChangeText fades it out and FadeIn follows again; a tap skips the rest of the
 * wait. StopRotation cuts the loop at any point, which Prepare needs for a second opening and Hide
 * for closing.
 */
#include "ui/popups/tips_popup.h"

#include "core/random/random_generator.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float TipFadeOutSeconds = 0.5f;

}  // namespace

VANTLE_COMPONENT(TipsPopup)

void TipsPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(title, description, backGround, TipsTapButton);
  BIND_ACTIONS(TapChangeText);
}

void TipsPopup::Open(Type type) {
  const auto popup = GetInstance();
  popup->Show();
  popup->Prepare(type);
}

void TipsPopup::Prepare(Type type) {
  StopRotation();
  if (type == Type::Title) backGround->SetActive(true);
  // A copy, so the loop goes on if the manager's script is cleared. Without tips the popup stays
  // up, but no loop starts.
  List = TipsManager::GetInstance()->GetScriptParamList().value_or(std::vector<TipsScriptParam>());
  if (List.empty()) return;
  TipsTapButton->SetActive(true);
  FadeIn();
}

void TipsPopup::Hide(Handler<void()> callback) {
  StopRotation();
  TipsTapButton->SetActive(false);
  backGround->SetActive(false);
  PopupBase::Hide(std::move(callback));
}

void TipsPopup::StopRotation() {
  sequence.Kill();
  tween.Kill();
  isTouch = false;
}

Tween TipsPopup::FadeTexts(float alpha, float seconds) {
  sequence = Sequence().Append(Animate(title).Fade(alpha, seconds)).Join(Animate(description).Fade(alpha, seconds));
  return sequence;
}

void TipsPopup::FadeIn() {
  // Needs a filled list, which Prepare ensures; the same tip can come twice running.
  const TipsScriptParam& tip = List[RandomGenerator().Next(static_cast<int>(List.size()))];
  title->Text = tip.Title;
  description->Text = tip.Description;
  FadeTexts(1, delayTime).OnComplete([this] { FadeInComplete(); });
}

void TipsPopup::FadeInComplete() {
  isTouch = true;
  isAutomatic = false;
  tween = DelayReal(automaticFeedTime, [this] {
    isAutomatic = true;
    AutomaticChangeText();
  });
}

void TipsPopup::AutomaticChangeText() {
  // Taking isTouch lets the timer and a tap start only one fade per tip, and makes taps during a
  // fade do nothing.
  if (List.empty() || !std::exchange(isTouch, false)) return;
  FadeTexts(0, TipFadeOutSeconds).OnComplete([this] { FadeIn(); });
}

void TipsPopup::TapChangeText() {
  tween.Kill();
  if (!isAutomatic) AutomaticChangeText();
}

}  // namespace Vantle
