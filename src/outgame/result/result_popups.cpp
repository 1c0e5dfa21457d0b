#include "outgame/result/result_popups.h"

#include "base/format.h"
#include "battle/flow/outcome/after_result_services.h"
#include "core/constants/game_constant.h"
#include "domain/friend/friend_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/mission/support_player_list_view.h"

namespace Vantle {

VANTLE_COMPONENT(ResultSupportPlayerPopup)
VANTLE_COMPONENT(PlayAgainConfirmPopup)
VANTLE_COMPONENT(ResultUnLockNoticePopup)

void ResultSupportPlayerPopup::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_FIELDS(supportPlayerListViewItem, FriendPoint, PlayerFriendPoint, YesButton, NoButton, CloseButton, Label);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void ResultSupportPlayerPopup::Render(const InGameResultPayload& payload) {
  hasSupportPlayer = payload.SupportPlayer != nullptr;
  if (!hasSupportPlayer) return;
  using Game = GameConstant;
  const int status = payload.SupportPlayer->FriendStatus;
  const bool isGuest = status >= Game::USER_FRIEND_STATUS_GUEST && status <= Game::USER_FRIEND_STATUS_STORY_SUPPORT;
  const int points = status == Game::USER_FRIEND_STATUS_FRIEND ? Game::SUPPORT_GIVING_FRIEND_POINT_FRIEND
                     : isGuest                                 ? Game::SUPPORT_GIVING_FRIEND_POINT_GUEST
                                                               : 0;
  supportPlayerListViewItem->SetParams(payload.SupportPlayer, nullptr);
  FriendPoint->Text = ToText(points);
  PlayerFriendPoint->Text = ToText(payload.Player->GachaPoint);
  const bool mayAsk = status == Game::USER_FRIEND_STATUS_GUEST;
  for (const auto& node : {YesButton, NoButton, Label}) node->SetActive(mayAsk);
  CloseButton->SetActive(!mayAsk);
}

void ResultSupportPlayerPopup::Open() {
  if (!hasSupportPlayer) return OnCloseHandler.CallOnce();
  Show();
}

void ResultSupportPlayerPopup::OnYesButtonClick() {
  OnEnter1();
  ResultFriendProposeService service;
  service.OnCompleteHandler = {this, &ResultSupportPlayerPopup::Close};
  service.Propose();
}

void ResultSupportPlayerPopup::OnNoButtonClick() {
  OnCancel();
  Close();
}

void ResultSupportPlayerPopup::Close() {
  Hide({this, [this] { OnCloseHandler.CallOnce(); }});
}

void ResultQuestionPopup::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_FIELDS(answerDelay);
  bind.Action("OnYesButtonClick", [this] {
    OnEnter1();
    Answer(OnYesButtonClickHandler);
  });
  bind.Action("OnNoButtonClick", [this] {
    OnCancel();
    Answer(OnNoButtonClickHandler);
  });
}

void ResultQuestionPopup::Open(Handler<void()> yes, Handler<void()> no) {
  OnYesButtonClickHandler = std::move(yes);
  OnNoButtonClickHandler = std::move(no);
  Show();
}

void ResultQuestionPopup::Answer(Handler<void()> chosen) {
  OnYesButtonClickHandler.Clear();
  OnNoButtonClickHandler.Clear();
  Hide();
  Delay(answerDelay, [chosen] { chosen(); });
}

void ResultUnLockNoticePopup::Bind(Binder& bind) {
  ResultQuestionPopup::Bind(bind);
  BIND_FIELDS(dialogTitle, dialogBody);
}

void ResultUnLockNoticePopup::Prepare(const std::string& title, const std::string& body) {
  dialogTitle->Text = title;
  dialogBody->Text = body;
}

}  // namespace Vantle
