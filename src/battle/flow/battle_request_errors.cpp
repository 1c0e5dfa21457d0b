#include "battle/flow/battle_request_errors.h"

#include "assets/loading_ui.h"
#include "base/log.h"
#include "core/texts/messages.h"
#include "data/wire/result_code.h"
#include "net/errors/error_ui.h"
#include "net/requests/server_request.h"
#include "services/login/login_service.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {
namespace {

constexpr int NoReplyResultCode = 1;
constexpr int ReopenedResultCode = -1;

// The short way: unlike the common error actions' way to the title, it keeps the login.
void LeaveForTitle() {
  SubSceneManager::Instance()->UnloadAllScene();
  SubSceneManager::Instance()->Change<TitleScene>();
}

void OpenCommunicationError(int resultCode, const Handler<>& retry) {
  const auto confirmTitle = [retry] {
    ErrorUi::Get().OpenConfirmPopup(GameString::ConfirmBackToTitleMessage, LeaveForTitle,
                                    [retry] { OpenCommunicationError(ReopenedResultCode, retry); });
  };
  ErrorUi::Get().OpenTitleOrRetryErrorPopup(resultCode, GameString::ServerRequestErrorRetryMessage, confirmTitle,
                                            retry);
}

}  // namespace

int BattleRequestErrors::TakeResultCode(const ServerRequestBase& request) {
  LoadingUi::Get().ForceStopLoadingAnimation();
  const CommonResponseDto* reply = request.LastResponse();
  return reply != nullptr ? reply->resultCode : NoReplyResultCode;
}

bool BattleRequestErrors::OfferRetry(int resultCode, const Handler<>& retry) {
  if (resultCode != ResultCode::REQUEST_CLIENT_TIME_OUT && resultCode != ResultCode::REQUEST_SERVER_TIME_OUT) {
    Log::Warning("未対応 ResultCode:{0}", resultCode);
    return false;
  }
  OpenCommunicationError(resultCode, retry);
  return true;
}

bool BattleRequestErrors::Recover(ServerRequestBase& request, int resultCode, const Handler<>& resend) {
  if (resultCode != ResultCode::SESSION_EXPIRATION) {
    return OfferRetry(resultCode, {request.shared_from_this(), &ServerRequestBase::Retry});
  }
  auto login = std::make_shared<LoginService>();
  login->OnSuccessHandler = resend;
  login->ReLogin();
  return true;
}

}  // namespace Vantle
