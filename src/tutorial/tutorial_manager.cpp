#include "tutorial/tutorial_manager.h"

#include "base/log.h"
#include "base/require.h"
#include "core/scene/mono_singleton_base.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "data/wire/result_code.h"
#include "domain/tutorial/tutorial_script_data.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "net/requests/tutorial_requests.h"
#include "services/login/login_service.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_message_window.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/transitions/title_or_retry.h"

namespace Vantle {

namespace {

template <class Request>
std::shared_ptr<typename Request::Response> AcceptReplyOf(const std::shared_ptr<Request>& request,
                                                          const TutorialManager::Reply& reply, const char* mismatch) {
  if (!reply || !request || request->ResponseDto != reply) {
    Log::Error(mismatch);
    return nullptr;
  }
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

void TutorialManager::Run(const TutorialScriptParam& param) const {
  using enum TutorialScriptParam::CommandType;
  const Vec3 position{param.Position.x, param.Position.y, param.Position.z};
  switch (param.Command) {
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

template <class Request>
std::shared_ptr<Request> TutorialManager::NewRequest(std::shared_ptr<Request> TutorialManager::*kept,
                                                     void (TutorialManager::*resend)()) {
  const auto request = this->*kept = std::make_shared<Request>();
  // A request that is calling its handler is alive, even if a later one has taken its place here.
  const Request* sent = request.get();
  request->OnSuccess({this, [this, sent] { SetUserTutorial(sent->ResponseDto->userTutorialDto); }},
                     {this, [this, sent] { OntRequestCompleteHandler(sent->ResponseDto); }});
  request->OnErrorHandler.Add(this, [this, sent, resend] {
    const int resultCode = sent->ResponseDto->resultCode;
    if (Recover(*sent->ResponseDto, resend)) return true;
    if constexpr (std::is_same_v<Request, SaveTutorialStartRequest>) {
      Log::Error("未対応 ResultCode:{0}", resultCode);
    } else {
      Log::Warning("未対応 ResultCode:{0}", resultCode);
    }
    return false;
  });
  return request;
}

void TutorialManager::StartRequest() {
  const auto current = UserTutorial();
  Require(current.has_value(), "There is no tutorial to start.");
  StartRequest(current->tutorialId);
}

void TutorialManager::StartRequest(int tutorialId) {
  NewRequest(&TutorialManager::mSaveTutorialStartRequest, &TutorialManager::StartRequest)->Send(tutorialId);
}

void TutorialManager::ClearRequest() {
  NewRequest(&TutorialManager::mSaveTutorialClearRequest, &TutorialManager::ClearRequest)->Send();
}

bool TutorialManager::Recover(const CommonResponseDto& reply, void (TutorialManager::*resend)()) {
  LoadingAnimationManager::Instance()->ForceStopLoadingAnimation();
  if (reply.resultCode == ResultCode::SESSION_EXPIRATION) {
    const auto login = std::make_shared<LoginService>();
    login->OnSuccessHandler.Add(this, resend);
    login->ReLogin();
    return true;
  }
  if (!AsksAgain(reply)) return false;
  mRetryRequest = {this, resend};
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

void TutorialManager::ResetLayer() {
  DismissGuidance();
  HideUiTutorialMask();
  SetUIBlocksRaycasts(true);
  TutorialMissionLargeButtonSetActive(false);
  TutorialTeamButtonSetActive(false);
}

void TutorialManager::DismissGuidance() {
  TutorialMessageWindow::GetInstance()->Close();
  TutorialArrow::GetInstance()->Hide();
}

}  // namespace Vantle
