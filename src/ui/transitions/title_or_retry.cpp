/*
 * Offers the title or a retry after a failure, taking the words from the reply's cause unless the
 * caller brings its own. The two popups call each other back until the player confirms the title
 * or retries.
 */
#include "ui/transitions/title_or_retry.h"

#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "net/errors/result_code_error_action_execute_service.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {

bool AsksAgain(const CommonResponseDto& reply) { return MayHaveBeenApplied(CauseOfReply(reply)); }

void AskTitleOrRetry(const CommonResponseDto& reply, const Handler<void()>& retry) {
  AskTitleOrRetry(reply.resultCode, FailureWords(CauseOfReply(reply), WayOn::Retry), retry);
}

void AskTitleOrRetry(int resultCode, const std::string& message, const Handler<void()>& retry) {
  // The lambda holds copies, because the player answers after this call has returned and its
  // references may be gone. Declining passes the same code, words and retry in again, so the first
  // popup comes back unchanged.
  const auto confirmTitle = [resultCode, message, retry] {
    ConfirmPopup::Open(
        GameString::ConfirmBackToTitleMessage, [] { TransitionService::TransitionToTitle(); },
        [resultCode, message, retry] { AskTitleOrRetry(resultCode, message, retry); });
  };
  ErrorPopup::Open(ErrorPopup::ButtonType::TitleAndRetry, resultCode, message, confirmTitle, retry);
}

}  // namespace Vantle
