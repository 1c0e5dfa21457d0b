// The rewards of one mandate: on collecting them, and when the player looks at a collected one again.
#pragma once

#include "domain/reward/mandate_information.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class Label;
class UIIconBase;

class MandateRewardItemIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  // Hidden without a reward.
  void Set(const MandateRewardInformation* reward);

 private:
  Ref<UIIconBase> itemIcon, characterIcon;
  Ref<Label> count;
};

class MandateRewardReceivePopup : public PopupBase<MandateRewardReceivePopup> {
 public:
  static constexpr int Received = 0;  // Just collected.
  static constexpr int ViewOnly = 1;  // Collected before.

  static void Open(const MandateInformation& mandate, int value);
  void Bind(Binder& bind) override;

 private:
  void Prepare(const MandateInformation& mandate, int value);
  void OnCloseButtonClick();

  Ref<Label> itemName, message;
  std::vector<Ref<MandateRewardItemIcon>> rewardItemIcons;
  int isReceive = Received;
};

}  // namespace Vantle
