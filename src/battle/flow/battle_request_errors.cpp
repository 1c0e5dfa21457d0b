/*
 * Answers a failed battle request with a popup that can repeat it, or with a new login. Recover
 * sends an expired session to LoginService and everything else to OfferRetry, which asks only
 * where the server may already have applied the request. The popup's way to the title needs a
 * second confirmation, and declining that leads back to the first popup.
 */
#include "battle/flow/battle_request_errors.h"

#include "assets/loading_ui.h"
#include "base/log.h"
#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "data/wire/result_code.h"
#include "net/errors/error_ui.h"
#include "net/errors/result_code_error_action_execute_service.h"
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

// `retry` is captured by value and so lasts through repeated trips between the two popups;
// `message` is a bare pointer, whose text has to outlive them.
void OpenCommunicationError(int resultCode, const char* message, const Handler<>& retry) {
  const auto confirmTitle = [retry, message] {
    ErrorUi::Get().OpenConfirmPopup(GameString::ConfirmBackToTitleMessage, LeaveForTitle,
                                    [retry, message] { OpenCommunicationError(ReopenedResultCode, message, retry); });
  };
  ErrorUi::Get().OpenTitleOrRetryErrorPopup(resultCode, message, confirmTitle, retry);
}

}  // namespace

int BattleRequestErrors::TakeResultCode(const ServerRequestBase& request) {
  LoadingUi::Get().ForceStopLoadingAnimation();
  const CommonResponseDto* reply = request.LastResponse();
  return reply != nullptr ? reply->resultCode : NoReplyResultCode;
}

bool BattleRequestErrors::OfferRetry(const ServerRequestBase& request, const Handler<>& retry) {
  const CommonResponseDto* reply = request.LastResponse();
  const int resultCode = reply != nullptr ? reply->resultCode : NoReplyResultCode;
  // With no reply there is no cause to read, so it counts as a cut, with 1 as its code.
  const FailureCause cause = reply != nullptr ? CauseOfReply(*reply) : FailureCause::Cut;
  if (!MayHaveBeenApplied(cause)) {
    Log::Warning("未対応 ResultCode:{0}", resultCode);
    return false;
  }
  OpenCommunicationError(resultCode, FailureWords(cause, WayOn::Retry), retry);
  return true;
}

bool BattleRequestErrors::Recover(ServerRequestBase& request, int resultCode, const Handler<>& resend) {
  if (resultCode != ResultCode::SESSION_EXPIRATION) {
    return OfferRetry(request, {request.shared_from_this(), &ServerRequestBase::Retry});
  }
  auto login = std::make_shared<LoginService>();
  // Set before ReLogin starts, so that it is in place however soon the login succeeds. The true
  // below means that the failure is being handled, not that the login has worked.
  login->OnSuccessHandler = resend;
  login->ReLogin();
  return true;
}

}  // namespace Vantle
