/*
 * Shows the rewards of a mandate, either on collection or for another look. Open prepares the
 * popup before showing it: the mode picks the message, each icon slot takes one reward or is
 * hidden, and the name line is built from the first reward.
 */
#include "outgame/mandate/mandate_reward_receive_popup.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/mandates.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/framework/ui_icon_base.h"

namespace Vantle {

VANTLE_COMPONENT(MandateRewardItemIcon)
VANTLE_COMPONENT(MandateRewardReceivePopup)

void MandateRewardItemIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemIcon, characterIcon, count);
}

// Null stands for an unused slot and hides the whole icon. Otherwise exactly one of the two
// pictures is shown, as a reward has either a character's or an item's image.
void MandateRewardItemIcon::Set(const MandateRewardInformation* reward) {
  SetActive(reward != nullptr);
  if (!reward) return;
  characterIcon->SetActive(reward->IsCharacter());
  itemIcon->SetActive(!reward->IsCharacter());
  if (reward->IsCharacter()) {
    characterIcon->SetImage(reward->CharacterId);
  } else {
    itemIcon->SetImage(reward->ItemId);
  }
  count->Text = Format(GameString::CountFormat, reward->Count);
}

void MandateRewardReceivePopup::Open(const MandateInformation& mandate, int value) {
  const Ref<MandateRewardReceivePopup> popup = GetInstance();
  popup->Prepare(mandate, value);
  popup->Show();
}

void MandateRewardReceivePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(itemName, message, rewardItemIcons);
  BIND_ACTIONS(OnCloseButtonClick);
}

void MandateRewardReceivePopup::Prepare(const MandateInformation& mandate, int value) {
  isReceive = value;
  message->Text = value == ViewOnly ? GameString::MandateRewardRecevedMessage : GameString::MandateRewardReceveMessage;
  const auto& rewards = mandate.RewaordItems;
  // Runs over the slots, not the rewards: with 4 slots and 2 rewards, the last two slots are
  // hidden. Rewards beyond the last slot get no icon.
  for (size_t i = 0; i < rewardItemIcons.size(); ++i)
    rewardItemIcons[i]->Set(i < rewards.size() ? rewards[i].get() : nullptr);
  if (rewards.size() == 1) itemName->Text = rewards.front()->Name;
  if (rewards.size() >= 2) itemName->Text = Format(GameString::MandateRewardOthersFormat, rewards.front()->Name);
}

void MandateRewardReceivePopup::OnCloseButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Hide();
}

}  // namespace Vantle
