#include "ui/popups/home_notice_popups.h"

#include "base/format.h"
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
  BIND_ACTIONS(OnCloseButtonClick, OnTrainingButtonClick, OnCharacteristicButtonClick, OnEquipmentButtonClick,
               OnEquipmentCteateButtonClick);
}

void ReChallengePopup::OnTrainingButtonClick() {
  ScreenManager::Instance()->SetArgments(MemberScreenArguments(MemberTabIndex::Training, 0));
  LeaveFor(SceneNameOf<MemberScene>);
}

void ReChallengePopup::LeaveForEquipment(EquipmentListTabIndex tab) {
  ScreenManager::Instance()->SetArgments(EquipmentListScreenArguments(tab, true));
  LeaveFor(SceneNameOf<EquipmentListScene>);
}

void ReChallengePopup::LeaveFor(SceneType scene) {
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
