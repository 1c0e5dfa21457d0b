/*
 * Runs the tutorial script's commands against the message window and the arrow, and sends the
 * start and clear requests. Both requests are built by one template, which keeps the newest of
 * each kind in a member, takes the new tutorial record in on success and only then hands the reply
 * to the caller's handler. That handler passes the reply back to the accept methods, which compare
 * it with the kept request. Failures go through one recovery step, which logs in again, offers a
 * retry or declines. The rest switches the tutorial's own buttons, mask and guidance on and off.
 */
#include "tutorial/tutorial_manager.h"

#include "base/log.h"
#include "base/require.h"
#include "core/scene/mono_singleton_base.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "data/wire/result_code.h"
#include "domain/tutorial/tutorial_script_data.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "net/requests/tutorial_requests.h"
#include "services/login/login_service.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_dummy_data_create_service.h"
#include "tutorial/tutorial_message_window.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/transitions/title_or_retry.h"

namespace Vantle {

namespace {

// Recognises the reply by identity, not by type: it must be the very object that the kept request
// holds. The typed pointer can then be taken from the request without a cast. Once a newer request
// of the same kind has been sent, the reply to the older one no longer matches.
template <class Request>
std::shared_ptr<typename Request::Response> AcceptReplyOf(const std::shared_ptr<Request>& request,
                                                          const TutorialManager::Reply& reply, const char* mismatch) {
  if (!reply || !request || request->ResponseDto != reply) {
    Log::Error(mismatch);
    return nullptr;
  }
  // A reply can be the right object and still be a refusal, so callers need to test only for null.
  if (reply->resultCode != ResultCode::SUCCESS) {
    Log::Error("response.resultCode = {0}", reply->resultCode);
    return nullptr;
  }
  return request->ResponseDto;
}

}  // namespace

VANTLE_COMPONENT(TutorialManager)

void TutorialManager::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(uiCentor, uiTutorial, uiTutorialMask, TutorialMissionLargeButton, TutorialTeamButton);
  BIND_ACTIONS(TutorialMissionLargeButtonClick, TutorialTeamButtonClick);
}

void TutorialManager::OutGameTutorial(const ScriptParams& params) const {
  if (!params) return;
  for (const TutorialScriptParam& param : *params) Run(param);
}

// Carries out one entry, then moves the script on to the entry's next step. A command without a
// case of its own still changes the step.
void TutorialManager::Run(const TutorialScriptParam& param) const {
  using enum TutorialScriptParam::CommandType;
  const Vec3 position{param.Position.x, param.Position.y, param.Position.z};
  switch (param.Command) {
    // Returns before the step change at the end, so the NextStep of an entry that loads a script
    // is not used.
    case LoadScript: return LoadScriptData(static_cast<int>(param.Value));
    case ClearScript: ClearScriptData(); break;
    case ShowMessage: TutorialMessageWindow::GetInstance()->Open(param.Words, position, true); break;
    case ShowArrowUp: TutorialArrow::GetInstance()->ShowArrowUp(position); break;
    case ShowArrowDown: TutorialArrow::GetInstance()->ShowArrowDown(position); break;
    case HideArrow: TutorialArrow::GetInstance()->Hide(); break;
    default: break;
  }
  ChangeStep(param.NextStep);
}

// Builds a request with its handlers attached but does not send it; the caller does, because only
// a start has an id to pass.
template <class Request>
std::shared_ptr<Request> TutorialManager::NewRequest(std::shared_ptr<Request> TutorialManager::*kept,
                                                     Handler<void(const typename Request::Response&)> takeIn,
                                                     CompleteHandler show, std::function<void()> resend) {
  // The handlers below belong to the request, so they capture a plain pointer. A shared pointer
  // would make the request own itself, and it would never be freed.
  const auto request = this->*kept = std::make_shared<Request>();
  // A request that is calling its handler is alive, even if a later one has taken its place here.
  const Request* sent = request.get();
  // The record and the stores are updated in the first handler, so that `show` already finds the
  // new tutorial state when it reads it.
  request->OnSuccess({this,
                      [this, sent, takeIn] {
                        SetUserTutorial(sent->ResponseDto->userTutorialDto);
                        takeIn(*sent->ResponseDto);
                      }},
                     {this, [sent, show] { show(sent->ResponseDto); }});
  request->OnErrorHandler.Add(this, [this, sent, resend] {
    const int resultCode = sent->ResponseDto->resultCode;
    // `sent` points to const, while a retry needs an owning pointer that it can send through. The
    // object was created non-const, so casting const away is allowed.
    if (Recover(*sent->ResponseDto, const_cast<Request*>(sent)->shared_from_this(), resend)) return true;
    if constexpr (std::is_same_v<Request, SaveTutorialStartRequest>) {
      Log::Error("未対応 ResultCode:{0}", resultCode);
    } else {
      Log::Warning("未対応 ResultCode:{0}", resultCode);
    }
    // False tells the request that nobody has dealt with the error; true means that a login or a
    // retry prompt has taken over.
    return false;
  });
  return request;
}

void TutorialManager::StartRequest(StartTakeIn takeIn) {
  const auto current = UserTutorial();
  Require(current.has_value(), "There is no tutorial to start.");
  SendStart(current->tutorialId, takeIn, OntRequestCompleteHandler);
}

// The given id serves the first sending only. If the session has expired, the resend takes the id
// from the record: a start asked for with 3 goes out as 4 if the record then says 4.
void TutorialManager::StartRequest(int tutorialId, StartTakeIn takeIn) {
  SendStart(tutorialId, takeIn, OntRequestCompleteHandler);
}

void TutorialManager::ClearRequest() { SendClear(OntRequestCompleteHandler); }

// After a new login the id is read again from the record, which that login has brought.
void TutorialManager::SendStart(int tutorialId, const StartTakeIn& takeIn, const CompleteHandler& show) {
  // Holds copies of both handlers, because it runs long after this call has returned. It goes
  // through SendStart again, so the new request gets a recovery of its own and a second expiry is
  // handled like the first.
  const auto resend = [this, takeIn, show] {
    const auto current = UserTutorial();
    Require(current.has_value(), "There is no tutorial to start.");
    SendStart(current->tutorialId, takeIn, show);
  };
  NewRequest(&TutorialManager::mSaveTutorialStartRequest, takeIn, show, resend)->Send(tutorialId);
}

// Needs no id and has no take-in, so a success only updates the tutorial record before `show`
// runs.
void TutorialManager::SendClear(const CompleteHandler& show) {
  NewRequest(&TutorialManager::mSaveTutorialClearRequest, {}, show, [this, show] { SendClear(show); })->Send();
}

TutorialManager::StartTakeIn TutorialManager::HoldStartReply(int dummyDataTutorialId) {
  return [dummyDataTutorialId](const SaveTutorialStartResponseDto& reply) {
    // The handler sees the reply by reference only, so a copy is stored. It must be stored before
    // the next line, since Create reads the stored reply.
    SaveTutorialStartResponseRepository().Set(std::make_shared<SaveTutorialStartResponseDto>(reply));
    if (dummyDataTutorialId != 0) TutorialDummyDataCreateService().Create(dummyDataTutorialId);
  };
}

// A retry sends the same request again under the same nonce: the server may have applied it, and then answers with
// the reply that it kept.
bool TutorialManager::Recover(const CommonResponseDto& reply, const std::shared_ptr<ServerRequestBase>& request,
                              std::function<void()> resend) {
  // Done for every failure, including those that are then declined, so that the animation does not
  // run on over a login or a prompt.
  LoadingAnimationManager::Instance()->ForceStopLoadingAnimation();
  if (reply.resultCode == ResultCode::SESSION_EXPIRATION) {
    const auto login = std::make_shared<LoginService>();
    // An expired session is not retried with the same request; `resend` builds a fresh one. It is
    // attached before the login starts, so that the login cannot finish without it.
    login->OnSuccessHandler.Add(this, std::move(resend));
    login->ReLogin();
    return true;
  }
  // Declines errors that offer no second try; the caller then logs the code.
  if (!AsksAgain(reply)) return false;
  mRetryRequest = {request, &ServerRequestBase::Retry};
  AskTitleOrRetry(reply, mRetryRequest);
  return true;
}

std::shared_ptr<SaveTutorialStartResponseDto> TutorialManager::AcceptStartReply(const Reply& reply) const {
  return AcceptReplyOf(mSaveTutorialStartRequest, reply, "onStartRequestComplete null");
}

std::shared_ptr<SaveTutorialClearResponseDto> TutorialManager::AcceptClearReply(const Reply& reply) const {
  return AcceptReplyOf(mSaveTutorialClearRequest, reply, "onTutorialClearRequestComplete null");
}

void TutorialManager::SetUIBlocksRaycasts(bool flag) { uiCentor->BlocksRaycasts = flag; }

void TutorialManager::TutorialMissionLargeButtonClick() {
  DismissGuidance();
  HomeFooter::Instance()->OnMissionButtonClick();
  TutorialMissionLargeButtonSetActive(false);
}

void TutorialManager::TutorialTeamButtonClick() {
  HomeFooter::Instance()->OnTeamButtonClick();
  TutorialTeamButtonSetActive(false);
}

// Resets only what is on screen and the touch blocking. The script step, the record and the kept
// requests stay as they are.
void TutorialManager::ResetLayer() {
  DismissGuidance();
  HideUiTutorialMask();
  SetUIBlocksRaycasts(true);
  TutorialMissionLargeButtonSetActive(false);
  TutorialTeamButtonSetActive(false);
}

// Closing the window this way does not run the message's callback; only a tap does.
void TutorialManager::DismissGuidance() {
  TutorialMessageWindow::GetInstance()->Close();
  TutorialArrow::GetInstance()->Hide();
}

}  // namespace Vantle
