/*
 * Lets the player edit the stored settings and hear the volumes while doing so. Show loads the
 * settings and renders them into the widgets, which then hold the edited values; GetValue reads
 * them back for the preview, for saving and for the check on cancelling. Hide applies the stored
 * settings again, so saving must come before it.
 */
#include "ui/popups/option_popup.h"

#include "assets/sound/sound_manager.h"
#include "core/storage/option_payload.h"
#include "core/texts/options.h"
#include "domain/option/option_setting_service.h"
#include "engine/input/pointer.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/slider.h"
#include "ui/framework/popup_base.h"
#include "ui/popups/confirm_popup.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

VANTLE_COMPONENT(OptionSwitch)
VANTLE_COMPONENT(OptionPayloadRenderer)
VANTLE_COMPONENT(OptionPopup)

void OptionSwitch::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(background, knob, backgroundSprites.off, backgroundSprites.on, knobSprites.off, knobSprites.on);
}

void OptionSwitch::Change(bool value) {
  // Ends a running slide, so that it cannot flip the value set here.
  changeTween.Kill();
  on = value;
  background->Sprite = on ? backgroundSprites.on : backgroundSprites.off;
  knob->Sprite = on ? knobSprites.on : knobSprites.off;
  knob->GetNode()->AnchoredPosition = {on ? OnKnobX : OffKnobX, 0};
}

void OptionSwitch::OnPointerClick(const PointerEvent& /*event*/) {
  constexpr float SlideTime = 0.15f;
  if (changeTween) return;
  // Only the knob moves at first, from -36 to 36 when switching on. The value flips when the slide
  // ends, and until then On gives the old one. Real time keeps the knob moving when game time is
  // slowed or stopped.
  changeTween = Animate(knob).MoveAnchoredX(on ? OffKnobX : OnKnobX, SlideTime).UseRealTime().OnComplete([this] {
    OnChangeAnimationComplete();
  });
}

void OptionPayloadRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(bgmSlider, seSlider, voiceSlider, notivicationSwitch, resolutionButtons);
}

void OptionPayloadRenderer::Render(const OptionPayload& payload) {
  bgmSlider->SetValue(payload.BgmValue);
  seSlider->SetValue(payload.SeValue);
  voiceSlider->SetValue(payload.VoiceValue);
  notivicationSwitch->Change(payload.Notification);
  SetResolution(payload.Resolution);
}

OptionPayload OptionPayloadRenderer::GetValue() const {
  return {bgmSlider->Value(), seSlider->Value(), voiceSlider->Value(), notivicationSwitch->On(), getResolution()};
}

// An index outside the list unchecks every button, and getResolution then gives 0.
void OptionPayloadRenderer::SetResolution(int index) {
  for (int i = 0; i < std::ssize(resolutionButtons); ++i) resolutionButtons[i]->Check(i == index);
}

int OptionPayloadRenderer::getResolution() const {
  for (int i = 0; i < std::ssize(resolutionButtons); ++i) {
    if (resolutionButtons[i]->IsCheck()) return i;
  }
  return 0;
}

void OptionPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(optionPayloadRenderer);
  BIND_ACTIONS(OnDecisionButtonClick, OnCancelButtonClick, OnClickResolutionButtonHigh, OnClickResolutionButtonMiddle,
               OnClickResolutionButtonLow);
}

void OptionPopup::Show(Handler<void()> callback) {
  OnCompleteHandler = std::move(callback);
  optionPayload = OptionSettingService::Load();
  optionPayloadRenderer->Render(*optionPayload);
  SetEnableUpdateVolume(true);
  PopupBase::Show();
}

void OptionPopup::Hide(Handler<void()> callback) {
  // Without a payload, a further press on cancel hides the popup without asking.
  optionPayload.reset();
  // The preview has to stop before the stored settings are applied, or it could put the slider
  // values back.
  SetEnableUpdateVolume(false);
  SoundManager::GetInstance()->optionSettingService.Reflection();
  PopupBase::Hide(std::move(callback));
  OnCompleteHandler.CallOnce();
}

void OptionPopup::SetEnableUpdateVolume(bool flag) {
  enableUpdateVolume = flag;
  // Zero makes the first update after opening preview at once.
  updateVolumeTime = 0;
}

void OptionPopup::UpdateSound() {
  if (!enableUpdateVolume) return;
  updateVolumeTime -= Time::RealDelta();
  if (updateVolumeTime > 0) return;
  SoundManager::GetInstance()->optionSettingService.Reflection(optionPayloadRenderer->GetValue());
  // At 60 frames a second this gives about one preview in 12 frames.
  updateVolumeTime = UPDATE_VOLUME_SPAN;
}

void OptionPopup::OnDecisionButtonClick() {
  OnEnter1();
  OptionSettingService::Save(optionPayloadRenderer->GetValue());
  Hide();
}

void OptionPopup::OnCancelButtonClick() {
  OnCancel();
  // Unchanged settings close at once; otherwise the popup stays open unless the player confirms.
  if (!optionPayload || OptionSettingService::Equals(optionPayloadRenderer->GetValue(), *optionPayload)) return Hide();
  ConfirmPopup::Open(GameString::OptionCancelConfirmMessage, {this, [this] { Hide(); }});
}

void OptionPopup::ChooseResolution(int index) {
  OnEnter1();
  optionPayloadRenderer->SetResolution(index);
}

}  // namespace Vantle
