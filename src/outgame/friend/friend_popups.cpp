/*
 * Shows one other player in a popup and passes the user's choice back to the code that opened it.
 * Open stores the handlers, writes the player into the labels and icons, then shows the popup. The
 * yes, no and close buttons all end in Answer, which forgets both handlers, hides the popup and
 * runs the chosen one. The leader's four values are kept meanwhile, because a tap on the icon
 * needs them later.
 */
#include "outgame/friend/friend_popups.h"

#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/friend/friend_list_views.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(FriendPopup)
VANTLE_COMPONENT(FriendApprovePopup)
VANTLE_COMPONENT(FriendButton)

void FriendPopupBase::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_FIELDS(icon, rarityIcon, friendname, friendUserId, friendLevel, friendLastPlayTime, friendMessage);
  bind.Action("OnYesButtonClick", [this] {
    OnEnter1();
    Answer(OnYesButtonClickHandler);
  });
  bind.Action("OnNoButtonClick", [this] {
    OnCancel();
    Answer(OnNoButtonClickHandler);
  });
  // Closing passes an empty handler, so neither the yes nor the no action runs, yet both are still
  // forgotten.
  bind.Action("OnCloseButtonClick", [this] {
    OnCancel();
    Answer({});
  });
}

void FriendPopupBase::Open(int characterId, int characterLevel, int characterActiveSkillLevel, int limitBreak,
                           const std::string& requestName, const std::string& requestUserId,
                           const std::string& requestLevel, const std::string& requestLastPlayTime,
                           const std::string& requestMessage, Handler<void()> yesHandler, Handler<void()> noHandler) {
  if (yesHandler) OnYesButtonClickHandler = std::move(yesHandler);
  if (noHandler) OnNoButtonClickHandler = std::move(noHandler);
  // The texts and icons are replaced before Show, or the popup would appear with the player it
  // showed last.
  SetMessageText(characterId, characterLevel, characterActiveSkillLevel, limitBreak, requestName, requestUserId,
                 requestLevel, requestLastPlayTime, requestMessage);
  Show();
}

void FriendPopupBase::SetMessageText(int characterId, int characterLevel, int characterActiveSkillLevel, int limitBreak,
                                     const std::string& requestName, const std::string& requestUserId,
                                     const std::string& requestLevel, const std::string& requestLastPlayTime,
                                     const std::string& requestMessage) {
  this->characterId = characterId;
  this->characterLevel = characterLevel;
  this->characterActiveSkillLevel = characterActiveSkillLevel;
  this->limitBreak = limitBreak;
  icon->OnClickHandler = {this, &FriendPopupBase::OnCharacterIconClick};
  icon->SetImage(characterId);
  if (const auto character = MasterCharacterRepository().Find(characterId))
    rarityIcon->SetImage(static_cast<Rarity>(character->characterRarityId));
  friendname->Text = requestName;
  friendUserId->Text = requestUserId;
  friendLevel->Text = requestLevel;
  friendLastPlayTime->Text = requestLastPlayTime;
  friendMessage->Text = requestMessage;
}

void FriendPopupBase::OnCharacterIconClick() const {
  OpenLentMemberDetail(characterId, characterLevel, characterActiveSkillLevel, limitBreak);
}

// The parameter must be a copy, as the buttons pass the very members that are cleared here.
// Clearing and hiding come before the call, so a handler that opens this popup again keeps its new
// handlers and stays on screen.
void FriendPopupBase::Answer(Handler<void()> chosen) {
  OnYesButtonClickHandler.Clear();
  OnNoButtonClickHandler.Clear();
  Hide();
  chosen();
}

void FriendButton::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  BIND_FIELDS(RemoveButton, RequestButton);
}

}  // namespace Vantle
