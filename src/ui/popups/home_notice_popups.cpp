/*
 * Shows the friend point notice and, after a lost battle, the ways to get stronger.
 * ReChallengePopup::Open does not look at GameOverFlag, so its caller decides whether the popup is
 * due. Its page buttons store arguments where the target page takes them, then meet in LeaveFor,
 * which closes the footer and changes the page in the callback.
 */
#include "ui/popups/home_notice_popups.h"

#include "base/format.h"
#include "core/constants/function_id_constant.h"
#include "core/texts/missions.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

VANTLE_COMPONENT(FriendPointMessagePopup)
VANTLE_COMPONENT(ReChallengePopup)

void FriendPointMessagePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(friendPointMessage, totalPointMessage);
  BIND_ACTIONS(OnNoButtonClick);
}

void FriendPointMessagePopup::Open(int count, int point, int totalPoint) {
  const auto popup = GetInstance();
  // With 3, 30 and 450, this line gets 3 and 30, and the total label shows 450.
  popup->friendPointMessage->Text = Format(GameString::FriendPointMessageFormat, count, point);
  popup->totalPointMessage->Text = std::to_string(totalPoint);
  popup->Show();
}

void FriendPointMessagePopup::OnNoButtonClick() {
  OnCancel();
  Hide();
}

void ReChallengePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  // The lock marks are members of this popup, so their parts are bound here by path. The button
  // for creating equipment has an action but no field, as no lock is applied to it.
  BIND_FIELDS(trainingButton, characteristicButton, equipmentButton, training.lockKey, training.releaseLevel,
              characteristic.lockKey, characteristic.releaseLevel, equipment.lockKey, equipment.releaseLevel);
  BIND_ACTIONS(OnCloseButtonClick, OnTrainingButtonClick, OnCharacteristicButtonClick, OnEquipmentButtonClick,
               OnEquipmentCteateButtonClick);
}

void ReChallengePopup::Open() {
  const auto popup = GetInstance();
  // Applied at each opening, so a function that has opened since the last time loses its lock.
  popup->training.Apply(FunctionIdConstant::FUNCTION_ID_MEMBER_MIX, *popup->trainingButton);
  popup->characteristic.Apply(FunctionIdConstant::FUNCTION_ID_OCCUPATION_RANK_UP, *popup->characteristicButton);
  popup->equipment.Apply(FunctionIdConstant::FUNCTION_ID_EQUIPMENT_LEVEL_UP, *popup->equipmentButton);
  popup->Show();
}

void ReChallengePopup::OnTrainingButtonClick() {
  // Has to come before LeaveFor, which sets the page change going.
  ScreenManager::Instance()->SetArgments(MemberScreenArguments(MemberTabIndex::Training, 0));
  LeaveFor(SceneNameOf<MemberScene>);
}

void ReChallengePopup::LeaveForEquipment(EquipmentListTabIndex tab) {
  ScreenManager::Instance()->SetArgments(EquipmentListScreenArguments(tab, true));
  LeaveFor(SceneNameOf<EquipmentListScene>);
}

void ReChallengePopup::LeaveFor(SceneType scene) {
  // The scene is captured by value because the callback may run after this method has returned.
  // Clearing the history and adding the team portal makes that page the one behind the new scene,
  // in place of the pages visited earlier. The popup hides last, once the new page and the footer
  // are set up.
  HomeFooter::Instance()->Close(scene, {this, [this, scene] {
                                          SubSceneHistory::Instance()->Clear();
                                          SubSceneManager::Instance()->HideAllScene();
                                          SubSceneHistory::Instance()->Add<TeamPortalScene>();
                                          SubSceneManager::Instance()->Change(scene);
                                          HomeFooter::Instance()->Show();
                                          HomeFooter::Instance()->Open(scene);
                                          Hide();
                                        }});
}

}  // namespace Vantle
