#include "ui/transitions/title_or_retry.h"

#include "core/constants/game_string.h"
#include "data/wire/result_code.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {

bool IsTimeOut(int resultCode) {
  return resultCode == ResultCode::REQUEST_CLIENT_TIME_OUT || resultCode == ResultCode::REQUEST_SERVER_TIME_OUT;
}

void AskTitleOrRetry(int resultCode, const Handler<void()>& retry) {
  const auto confirmTitle = [retry] {
    ConfirmPopup::Open(
        GameString::ConfirmBackToTitleMessage, [] { TransitionService::TransitionToTitle(); },
        [retry] { AskTitleOrRetry(-1, retry); });
  };
  ErrorPopup::Open(ErrorPopup::ButtonType::TitleAndRetry, resultCode, GameString::ServerRequestErrorRetryMessage,
                   confirmTitle, retry);
}

}  // namespace Vantle
