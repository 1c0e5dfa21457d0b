// What the home page may have to tell the player on arrival.
#pragma once

#include "domain/mission/game_over_flag.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_arguments.h"
#include "ui/widgets/function_lock_mark.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class Label;

// The friend points that the player's support member has earned for them.
class FriendPointMessagePopup : public PopupBase<FriendPointMessagePopup> {
 public:
  static void Open(int count, int point, int totalPoint);

  void Bind(Binder& bind) override;
  void OnNoButtonClick();

 private:
  Ref<Label> friendPointMessage;
  Ref<Label> totalPointMessage;
};

// Offers ways to get stronger after a lost battle. GameOverFlag says whether it is due. A way through a function
// that has not opened yet is shown locked, with the level that opens it.
class ReChallengePopup : public PopupBase<ReChallengePopup> {
 public:
  static void Open();
  static void SetgameOverFlag(bool value) { GameOverFlag::Set(value); }

  void Bind(Binder& bind) override;
  void OnCloseButtonClick() { Hide(); }
  void OnTrainingButtonClick();
  void OnCharacteristicButtonClick() { LeaveFor(SceneNameOf<CharacteristicListScene>); }
  void OnEquipmentButtonClick() { LeaveForEquipment(EquipmentListTabIndex::Equipment); }
  void OnEquipmentCteateButtonClick() { LeaveForEquipment(EquipmentListTabIndex::Create); }

 private:
  void LeaveForEquipment(EquipmentListTabIndex tab);
  void LeaveFor(SceneType scene);

  Ref<ImageButton> trainingButton;
  Ref<ImageButton> characteristicButton;
  Ref<ImageButton> equipmentButton;
  FunctionLockMark training;
  FunctionLockMark characteristic;
  FunctionLockMark equipment;
};

}  // namespace Vantle
