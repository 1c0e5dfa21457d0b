/*
 * Shows a support player's profile in a popup and carries out friend actions on it. Open copies
 * the record's fields into the widgets and keeps the record, which the buttons use later for the
 * user id and the character. Requesting or removing a friend closes the popup first, then calls a
 * service and reports the result in an alert that carries OnCompleteClickEvent as its handler.
 * UserInformationPopup adds the rarity and its own calls before the shared steps.
 */
#include "ui/popups/user_information_popups.h"

#include "base/format.h"
#include "core/constants/game_constant.h"
#include "core/texts/friends.h"
#include "core/texts/units.h"
#include "data/wire/result_code.h"
#include "domain/friend/friend_information.h"
#include "domain/friend/friend_payloads.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/friend/friend_services.h"
#include "services/member/character_detail_services.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(UserInformationPopup)
VANTLE_COMPONENT(UserResultInformationPopup)

void UserInformationPopupBase::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_FIELDS(icon, userName, userId, userLevel, lastPlayTime, message, ownButtons, friendButtons, guestButtons,
              otherButtons);
  BIND_ACTIONS(OnClickClose, OnClickFriendRequest, OnClickUnFriend, OnClickFriendApprovalt, OnClickFriendRejected);
}

void UserInformationPopupBase::Open(const std::shared_ptr<SupportPlayerInformation>& info) {
  // Checked first, as the lines below read the record directly. It stays stored after closing,
  // because the friend actions close the popup before they read the user id.
  supportPlayerInformation = NotNull(info, "the support player");
  // Assigned and not added, so repeated openings leave one handler.
  icon->OnPointerUpHandler = {this, &UserInformationPopupBase::OnClickCharacterIcon};
  icon->SetImage(info->CharacterId);
  userName->Text = info->Name;
  userId->Text = Format(GameString::IDFormat, info->SearchUserId);
  userLevel->Text = Format(GameString::LevelFormat, info->Level);
  lastPlayTime->Text = info->LastPlayTime;
  message->Text = info->Message;
  // The status is fixed here, so this opening shows otherButtons whatever the record holds.
  ShowButtons(GameConstant::USER_FRIEND_STATUS_STORY_SUPPORT);
  Show();
}

// Only switches a group on. The former group must already be off, which OnClickClose sees to
// through HideButtons. Guest and dummy players share a group, and a status without a case gets
// ownButtons.
void UserInformationPopupBase::ShowButtons(int friendStatus) {
  switch (friendStatus) {
    case GameConstant::USER_FRIEND_STATUS_FRIEND: return friendButtons->SetActive(true);
    case GameConstant::USER_FRIEND_STATUS_GUEST:
    case GameConstant::USER_FRIEND_STATUS_DUMMY: return guestButtons->SetActive(true);
    case GameConstant::USER_FRIEND_STATUS_STORY_SUPPORT: return otherButtons->SetActive(true);
    default: return ownButtons->SetActive(true);
  }
}

void UserInformationPopupBase::HideButtons() {
  for (const auto& group : {ownButtons, friendButtons, guestButtons, otherButtons}) group->SetActive(false);
}

void UserInformationPopupBase::OnClickClose() {
  HideButtons();
  Hide();
}

void UserInformationPopupBase::OnClickFriendRequest() {
  OnClickClose();
  const auto service = std::make_shared<RequestFriendService>();
  // Added before the request goes out, so that the answer finds its handler.
  service->OnCompleteHandler.Add(this, &UserInformationPopupBase::OnFriendRequestComplete);
  service->Request(supportPlayerInformation->UserId);
}

// Runs after the popup has closed, so the answer is shown in an alert. A result code other than
// these two opens none, and onClosed is then dropped unused.
void UserInformationPopupBase::OnFriendRequestComplete(const std::shared_ptr<FriendRequestPayload>& payload) {
  const Handler<void()> onClosed(this, &UserInformationPopupBase::OnCompleteClickEvent);
  if (payload->ResultCode == ResultCode::SUCCESS) {
    AlertPopup::Open(GameString::RequestFriendMessage, onClosed);
  } else if (payload->ResultCode == ResultCode::FRIEND_REQUEST_ALEADY_FRIEND) {
    AlertPopup::OpenWithCloseButton(GameString::AlreadyFriendOrSendRequest, onClosed);
  }
}

void UserInformationPopupBase::OnClickUnFriend() {
  OnClickClose();
  const auto service = std::make_shared<RemoveFriendService>();
  service->OnCompleteHandler.Add(this, &UserInformationPopupBase::OnUnFriendComplete);
  service->Remove(supportPlayerInformation->UserId);
}

// The alert does not depend on the returned friend list.
void UserInformationPopupBase::OnUnFriendComplete(const std::shared_ptr<FriendListPayload>& /*payload*/) {
  AlertPopup::Open(GameString::UnFriendCompleteMessage, {this, &UserInformationPopupBase::OnCompleteClickEvent});
}

void UserInformationPopupBase::OnClickCharacterIcon() {
  const SupportPlayerInformation& info = *supportPlayerInformation;
  // The character's values and the screen arguments have to be in place before the scene changes.
  SetDetailOthersCharacterService().Set(info.CharacterId, info.CharacterLevel, info.ActiveSkillLevel, info.LimitBreak);
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Result));
  SubSceneManager::Instance()->Change<CharacterDetailScene>();
}

void UserInformationPopup::Bind(Binder& bind) {
  UserInformationPopupBase::Bind(bind);
  BIND_FIELDS(rarityIcon);
}

void UserInformationPopup::Open(const std::shared_ptr<SupportPlayerInformation>& info) {
  // Comes first, as it also checks the record that the next line reads.
  UserInformationPopupBase::Open(info);
  rarityIcon->SetImage(info->Rarity, 1);
}

void UserInformationPopup::OnClickClose() {
  OnCancel();
  UserInformationPopupBase::OnClickClose();
}

void UserInformationPopup::OnClickCharacterIcon() {
  OnEnter1();
  UserInformationPopupBase::OnClickCharacterIcon();
}

}  // namespace Vantle
