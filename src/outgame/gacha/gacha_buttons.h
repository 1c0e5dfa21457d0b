// The draw buttons of a scout page, and the balance that pays for them.
#pragma once

#include "domain/gacha/gacha_payloads.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

// Turns the draw slots of a scout page into buttons and reports which draw the player chose.
// GachaButtonSet takes the whole button payload, and a click on any of its three buttons passes
// that button's GachaInformation to one shared handler. The count frame stands apart from the
// buttons and is told its item and value separately.
struct GachaButtonImageSet {
  SpritePtr onceLimitedGacha;
  SpritePtr onceGacha;
  SpritePtr elevenGacha;
};

class GachaButton : public ImageButton {
 public:
  // The draw that a click hands on. It is read at the moment of the click, not when the handler is
  // attached, so it must match what the button shows.
  std::shared_ptr<Vantle::GachaInformation> GachaInformation;

  void Bind(Binder& bind) override;
  // Does nothing for an empty slot.
  void SetParameter(const std::shared_ptr<GachaPayload>& payload);
  // The same, but an empty slot hides the button.
  void Offer(const std::shared_ptr<GachaPayload>& payload);
  using ImageButton::SetDisabled;
  // Greys the labels too.
  void SetDisabled();

 private:
  void ShowOffer(const SpritePtr& face, const char* name, int price);
  void TintLabels(Color color);

  GachaButtonImageSet nomalGachaImageSet;
  GachaButtonImageSet premiumGachaImageSet;
  Ref<Node> labelOnceDay;
  Ref<Image> diamondIcon;
  Ref<Label> FPIcon;
  Ref<Label> title;
  Ref<Label> amount;
};

using GachaClickHandler = Handler<void(const std::shared_ptr<GachaInformation>&)>;

class GachaButtonSet : public Component {
 public:
  // One handler serves all three sides. It receives the draw and not the side, so the receiver
  // can't tell which button was clicked.
  GachaClickHandler OnClickGachaButtonHandler;

  void Bind(Binder& bind) override;
  void Set(const GachaButtonPayload& buttons);
  void OnLeftGachaButtonClick() { OnClickGachaButtonHandler(leftGachaButton->GachaInformation); }
  void OnCenterGachaButtonClick() { OnClickGachaButtonHandler(centerGachaButton->GachaInformation); }
  void OnRightGachaButtonClick() { OnClickGachaButtonHandler(rightGachaButton->GachaInformation); }

 private:
  Ref<GachaButton> leftGachaButton;
  Ref<GachaButton> centerGachaButton;
  Ref<GachaButton> rightGachaButton;
};

class GachaUseItemCountFrame : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetUseItem(int itemId);
  void SetCount(int value, int itemId);

 private:
  Ref<Label> count;
  Ref<Node> chargePointIcon;
  Ref<Node> FPIcon;
  Ref<Node> chargeButton;
};

}  // namespace Vantle
