/*
 * Fills the popups that follow a result and handles their answers: the friend proposal to the
 * support player, the question about playing again and the unlock notice. The renderers copy the
 * payload into the widgets, while the popups deal with the buttons. Either answer to the proposal
 * leads through `OnFriendProposeComplete` to `Close`, which reports the end. The question popups
 * store both handlers on `Open` and run the chosen one after `answerDelay`.
 */
#include "outgame/result/result_popups.h"

#include "base/format.h"
#include "battle/flow/outcome/after_result_services.h"
#include "core/constants/game_constant.h"
#include "domain/friend/friend_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/mission/area_list_views.h"
#include "outgame/mission/support_player_list_view.h"
#include "outgame/result/result_screen.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

VANTLE_COMPONENT(ResultSupportPlayerRenderer)
VANTLE_COMPONENT(ResultSupportPlayerPopup)
VANTLE_COMPONENT(ResultPlayAgainRenderer)
VANTLE_COMPONENT(PlayAgainConfirmPopup)
VANTLE_COMPONENT(ResultUnLockNoticePopup)

void ResultSupportPlayerRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(supportPlayerListViewItem, FriendPoint, PlayerFriendPoint, YesButton, NoButton, CloseButton, Label);
}

void ResultSupportPlayerRenderer::Render(const InGameResultPayload& payload) {
  // Without a support player the widgets keep what they had.
  if (!payload.SupportPlayer) return;
  using Game = GameConstant;
  supportPlayerListViewItem->SetParams(payload.SupportPlayer, nullptr);
  PlayerFriendPoint->Text = Format("{0}", payload.Player->GachaPoint);
  const int status = payload.SupportPlayer->FriendStatus;
  // Relies on the guest kinds having consecutive values, with GUEST as the lowest and
  // STORY_SUPPORT as the highest.
  const bool isGuest = status >= Game::USER_FRIEND_STATUS_GUEST && status <= Game::USER_FRIEND_STATUS_STORY_SUPPORT;
  // A friend earns the friend points, every status in the guest range the guest points, and any
  // other status 0.
  SetFriendP(status == Game::USER_FRIEND_STATUS_FRIEND ? Game::SUPPORT_GIVING_FRIEND_POINT_FRIEND
             : isGuest                                 ? Game::SUPPORT_GIVING_FRIEND_POINT_GUEST
                                                       : 0);
  // A status of no known kind still gets a way out of the popup.
  const bool mayAsk = status == Game::USER_FRIEND_STATUS_GUEST;
  // Narrower than the guest range above: a story support player earns guest points but is not
  // offered a proposal, and gets only the close button.
  for (const auto& node : {YesButton, NoButton, Label}) node->SetActive(mayAsk);
  CloseButton->SetActive(!mayAsk);
}

void ResultSupportPlayerRenderer::SetFriendP(int point) { FriendPoint->Text = ToText(point); }

void ResultSupportPlayerPopup::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void ResultSupportPlayerPopup::OnYesButtonClick() {
  OnEnter1();
  ResultFriendProposeService service(supportPlayer);
  service.OnCompleteHandler = {this, &ResultSupportPlayerPopup::OnFriendProposeComplete};
  service.Propose();
}

void ResultSupportPlayerPopup::OnNoButtonClick() {
  OnCancel();
  // Declining ends the same way as a finished proposal, so `OnCloseHandler` is reached after
  // either answer.
  OnFriendProposeComplete();
}

void ResultSupportPlayerPopup::OnFriendProposeComplete() { Hide({this, &ResultSupportPlayerPopup::Close}); }

// Runs as the callback of `Hide`, so the content is switched off and the handler called only after
// the hiding.
void ResultSupportPlayerPopup::Close() {
  content->SetActive(false);
  OnCloseHandler.CallOnce();
}

void ResultPlayAgainRenderer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(missionAreaListViewItem);
}

void ResultPlayAgainRenderer::Render(const InGameResultPayload& payload) {
  missionAreaListViewItem->SetParams(*payload.MissionArea);
}

void ResultQuestionPopup::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_FIELDS(answerDelay);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

// Both handlers are replaced, an empty one too: one kept from an earlier open would belong to the service of a
// result already left, and answering this question would run that result's leave a second time.
void ResultQuestionPopup::Open(Handler<void()> yes, Handler<void()> no) {
  OnYesButtonClickHandler = std::move(yes);
  OnNoButtonClickHandler = std::move(no);
  Show();
}

// Only the first answer counts.
void ResultQuestionPopup::OnYesButtonClick() {
  OnEnter1();
  OnNoButtonClickHandler.Clear();
  Hide();
  // The popup is told to hide first and the handler follows after the delay, so until then it must
  // stay stored in the member.
  Delay(answerDelay, {this, &ResultQuestionPopup::YesButtonClickHandler});
}

void ResultQuestionPopup::OnNoButtonClick() {
  OnCancel();
  OnYesButtonClickHandler.Clear();
  Hide();
  Delay(answerDelay, {this, &ResultQuestionPopup::NoButtonClickHandler});
}

// The handler is taken out of the member before it runs. A second delayed call then finds it
// empty, and a handler that opens this popup again does not lose the new handlers it has just set.
void ResultQuestionPopup::YesButtonClickHandler() { std::exchange(OnYesButtonClickHandler, {})(); }
void ResultQuestionPopup::NoButtonClickHandler() { std::exchange(OnNoButtonClickHandler, {})(); }

void PlayAgainConfirmPopup::Open(Handler<void()> yes, Handler<void()> no) {
  ResultQuestionPopup::Open(std::move(yes), std::move(no));
  Prepare();
}

void PlayAgainConfirmPopup::Prepare() {
  // Done as the question opens, whatever the answer will be. The battle scene is unloaded now,
  // while the result scene is only put in reserve for unloading.
  SubSceneManager::Instance()->UnloadScene<InGameScene>();
  SubSceneManager::Instance()->AddReserveUnloadScene<ResultScene>();
}

void ResultUnLockNoticePopup::Bind(Binder& bind) {
  ResultQuestionPopup::Bind(bind);
  BIND_FIELDS(dialogTitle, dialogBody);
}

// Only sets the texts; showing the popup and storing the handlers is left to `Open`.
void ResultUnLockNoticePopup::Prepare(const std::string& title, const std::string& body) {
  dialogTitle->Text = title;
  dialogBody->Text = body;
}

}  // namespace Vantle
