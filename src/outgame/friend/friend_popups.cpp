#include "outgame/friend/friend_popups.h"

#include "base/format.h"
#include "core/constants/game_string.h"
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
  bind.Action("OnCloseButtonClick", [this] {
    OnCancel();
    Answer({});
  });
}

void FriendPopupBase::Open(const OtherPlayerInformation& other, Handler<void()> yes, Handler<void()> no) {
  player = other;
  OnYesButtonClickHandler = std::move(yes);
  OnNoButtonClickHandler = std::move(no);
  SetMessageText();
  Show();
}

void FriendPopupBase::SetMessageText() {
  icon->OnClickHandler = {this, [this] { OpenLentMemberDetail(player); }};
  icon->SetImage(player.CharacterId);
  rarityIcon->SetImage(player.Rarity);
  friendname->Text = player.Name;
  friendUserId->Text = Format(GameString::IDFormat, player.SearchUserId);
  friendLevel->Text = Format(GameString::LevelFormat, player.Level);
  friendLastPlayTime->Text = player.LastPlayTime;
  friendMessage->Text = player.Message;
}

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
