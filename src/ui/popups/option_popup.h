// The player's settings, for the menu page and the battle's menu.
#pragma once

#include <optional>
#include <vector>

#include "base/handler.h"
#include "core/storage/option_payload.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class Slider;
class ToggleButton;

// A knob that slides between off and on.
class OptionSwitch : public Component, public PointerHandler {
 public:
  static constexpr float OffKnobX = -36;
  static constexpr float OnKnobX = 36;

  void Bind(Binder& bind) override;

  bool On() const { return on; }
  void Change(bool value);

  // Ignored while the knob slides.
  void OnPointerClick(const PointerEvent& event) override;

 private:
  struct Sprites {
    SpritePtr off;
    SpritePtr on;
  };

  void OnChangeAnimationComplete() { Change(!on); }

  Ref<Image> background;
  Ref<Image> knob;
  Sprites backgroundSprites;
  Sprites knobSprites;
  bool on = false;
  Tween changeTween;
};

class OptionPayloadRenderer : public Component {
 public:
  void Bind(Binder& bind) override;

  void Render(const OptionPayload& payload);
  OptionPayload GetValue() const;
  void SetResolution(int index);
  int getResolution() const;

 private:
  Ref<Slider> bgmSlider;
  Ref<Slider> seSlider;
  Ref<Slider> voiceSlider;
  Ref<OptionSwitch> notivicationSwitch;
  std::vector<Ref<ToggleButton>> resolutionButtons;  // High, middle, low.
};

// While it is open the volumes follow its sliders. However it closes, the stored ones are in force afterwards.
class OptionPopup : public PopupBase<OptionPopup> {
 public:
  static constexpr float UPDATE_VOLUME_SPAN = 0.2f;

  void Bind(Binder& bind) override;

  void Show() override { Show({}); }
  // The callback runs once, when the popup begins to close.
  void Show(Handler<void()> callback);
  void Hide(Handler<void()> callback = {}) override;

  void SetEnableUpdateVolume(bool flag);
  void UpdateSound();

  void OnDecisionButtonClick();
  void OnCancelButtonClick();
  void OnClickResolutionButtonHigh() { ChooseResolution(0); }
  void OnClickResolutionButtonMiddle() { ChooseResolution(1); }
  void OnClickResolutionButtonLow() { ChooseResolution(2); }

 private:
  void OnUpdate() override { UpdateSound(); }
  void ChooseResolution(int index);

  Ref<OptionPayloadRenderer> optionPayloadRenderer;
  std::optional<OptionPayload> optionPayload;  // As it was when the popup opened.
  bool enableUpdateVolume = false;
  float updateVolumeTime = 0;  // Real seconds to the next preview.
  Handler<void()> OnCompleteHandler;
};

}  // namespace Vantle
