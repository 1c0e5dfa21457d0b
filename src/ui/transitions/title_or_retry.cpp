#include "ui/transitions/title_or_retry.h"

#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "data/wire/result_code.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {

bool IsTimeOut(int resultCode) {
  return resultCode == ResultCode::REQUEST_CLIENT_TIME_OUT || resultCode == ResultCode::REQUEST_SERVER_TIME_OUT;
}

// A 201 is the server's, which did the request but could not keep it: not the signal.
void AskTitleOrRetry(int resultCode, const Handler<void()>& retry) {
  const FailureCause cause =
      resultCode == ResultCode::REQUEST_SERVER_TIME_OUT ? FailureCause::ServerUnsure : FailureCause::TimedOut;
  AskTitleOrRetry(resultCode, FailureWords(cause, WayOn::Retry), retry);
}

void AskTitleOrRetry(int resultCode, const std::string& message, const Handler<void()>& retry) {
  const auto confirmTitle = [resultCode, message, retry] {
    ConfirmPopup::Open(
        GameString::ConfirmBackToTitleMessage, [] { TransitionService::TransitionToTitle(); },
        [resultCode, message, retry] { AskTitleOrRetry(resultCode, message, retry); });
  };
  ErrorPopup::Open(ErrorPopup::ButtonType::TitleAndRetry, resultCode, message, confirmTitle, retry);
}

}  // namespace Vantle
