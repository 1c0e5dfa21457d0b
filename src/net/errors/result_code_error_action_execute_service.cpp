/*
 * Chooses the popup that answers a failed request and where its buttons lead. Execute first turns
 * the reply into a FailureCause, which separates a failure that the client noted from a code that
 * the server sent, and only the latter goes through the table of codes. The retry popup and the
 * title confirmation open each other until the player retries or leaves. The On... methods answer
 * the refusals peculiar to one request and return whether they opened a popup. Handlers look
 * ErrorUi up when they run and carry copies of what they need.
 */
#include "net/errors/result_code_error_action_execute_service.h"

#include <initializer_list>

#include "base/format.h"
#include "core/application/application_status.h"
#include "core/texts/backup.h"
#include "core/texts/errors.h"
#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "net/errors/error_ui.h"
#include "net/transport/exchange_observer.h"

namespace Vantle {
namespace {

using enum ErrorTransition;

// The handler holds only the enum value, so the change of page goes to whichever ErrorUi is in
// place when the button is pressed.
Handler<> TransitionHandler(ErrorTransition transition) {
  return [transition] { ErrorUi::Get().Transition(transition); };
}

void OpenTitlePopup(int resultCode, const std::string& message) {
  ErrorUi::Get().OpenTitleErrorPopup(resultCode, message, TransitionHandler(ToTitle));
}

// A request without a response reads as SUCCESS, which none of the refusal lists here contains, so
// the On... methods then open nothing and return false.
int LastResultCode(const ServerRequestBase& request) {
  const CommonResponseDto* response = request.LastResponse();
  return response ? response->resultCode : ResultCode::SUCCESS;
}

// One row of a refusal list: the code to match, the text to show, and the transition that follows
// when the alert is answered.
struct Refusal {
  int Code;
  const char* Message;
  ErrorTransition Then;
};

// Compares the rows in order and stops at the first match, so at most one alert opens. False means
// that nothing was shown and the refusal is still unanswered.
bool AlertIfListed(const ServerRequestBase& request, std::initializer_list<Refusal> refusals) {
  for (const Refusal& refusal : refusals) {
    if (refusal.Code != LastResultCode(request)) continue;
    ErrorUi::Get().OpenAlertPopup(refusal.Message, TransitionHandler(refusal.Then));
    return true;
  }
  return false;
}

// A full member or equipment box sends the player through a re-login; the other limits lead straight back.
bool AlertIfRewardDoesNotFit(const ServerRequestBase& request, ErrorTransition back, ErrorTransition afterReLogin) {
  // For a received present, GAME_MONEY_MAX_AMOUNT leads to ChangeToPresentBoxScene, but
  // CHARACTER_BOX_MAX_AMOUNT leads to ToPresentBoxAfterReLogin.
  return AlertIfListed(
      request,
      {{ResultCode::MAX_AMOUNT, GameString::ResultCodeMaxAmountErrorMessage, back},
       {ResultCode::GAME_MONEY_MAX_AMOUNT, GameString::ResultCodeGameMoneyMaxAmountErrorMessage, back},
       {ResultCode::CHARGE_MONEY_MAX_AMOUNT, GameString::ResultCodeChargeMoneyMaxAmountErrorMessage, back},
       {ResultCode::GACHA_POINT_MAX_AMOUNT, GameString::ResultCodeGachaPointMaxAmountErrorMessage, back},
       {ResultCode::CHARACTER_BOX_MAX_AMOUNT, GameString::ResultCodeCharacterBoxMaxAmountErrorMessage, afterReLogin},
       {ResultCode::EQUIPMENT_BOX_MAX_AMOUNT, GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage, afterReLogin}});
}

// Null marks a code that the area start has no text of its own for; OnAreaStartRequest takes it as
// the sign to open nothing.
const char* AreaStartRefusalText(int resultCode) {
  switch (resultCode) {
    case ResultCode::CHARACTER_BOX_MAX_AMOUNT: return GameString::ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart;
    case ResultCode::EQUIPMENT_BOX_MAX_AMOUNT: return GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart;
    default: return nullptr;
  }
}

}  // namespace

// The same code can mean two things, so who made the reply is settled first. JSON_PARSE_ERROR made
// by the client is Damaged, while the same number sent by the server is ServerCode, a refusal.
FailureCause CauseOfReply(const CommonResponseDto& responseDto) {
  if (!responseDto.IsMadeByClient) {
    switch (responseDto.resultCode) {
      case ResultCode::SUCCESS: return FailureCause::None;
      case ResultCode::REQUEST_SERVER_TIME_OUT: return FailureCause::ServerUnsure;
      // The server never sends it; should it come, its error action is a retry.
      case ResultCode::REQUEST_CLIENT_TIME_OUT: return FailureCause::TimedOut;
      default: return FailureCause::ServerCode;
    }
  }
  // A cause noted when the failure happened is more exact than its code. A reply that ran out of
  // memory carries FAILED with OutOfMemory; judged by the code alone it would fall to Cut below.
  if (responseDto.Cause != FailureCause::None) return responseDto.Cause;
  switch (responseDto.resultCode) {
    case ResultCode::REQUEST_CLIENT_TIME_OUT: return FailureCause::TimedOut;
    case ResultCode::JSON_PARSE_ERROR: return FailureCause::Damaged;
    case ResultCode::CONNECTION_ERROR: return FailureCause::NoConnection;
    default: return FailureCause::Cut;
  }
}

void ResultCodeErrorActionExecuteService::Execute(const CommonResponseDto& responseDto, const Request& request) const {
  ErrorUi& ui = ErrorUi::Get();
  const int code = responseDto.resultCode;
  const FailureCause cause = CauseOfReply(responseDto);
  // After the request left, the server may have done it: it is asked again under the same nonce, which the server
  // answers with the reply that it kept. Only the server's own refusal ends the action.
  if (MayHaveBeenApplied(cause)) return OfferRetryOrTitle(code, FailureWords(cause, WayOn::Retry), request);
  // Past this line the cause is ServerCode, so the switch sees only codes that the server sent as
  // refusals. The two time-out codes never reach it, as CauseOfReply gives them causes of their
  // own.
  if (cause != FailureCause::ServerCode) return OpenTitlePopup(code, FailureWords(cause, WayOn::Title));
  switch (code) {
    // The client gives 1, 21 and 22 for an exchange that failed, and the server may send them too: from it they are
    // a refusal.
    case ResultCode::FAILED:
    case ResultCode::CONNECTION_ERROR:
    case ResultCode::JSON_PARSE_ERROR:
    case ResultCode::ILLEGAL_REQUEST_PARAMETER:
      return OpenTitlePopup(code, FailureWords(FailureCause::ServerCode, WayOn::Title));
    case ResultCode::TUTORIAL_ALREADY_COMPLETE:
      return OpenTitlePopup(code, GameString::TutorialAlreadyCompleteBackToTitleMessage);
    case ResultCode::INCORRECT_SIGNATURE: return OpenTitlePopup(code, GameString::SignatureRefusedBackToTitleMessage);
    case ResultCode::REQUEST_ALREADY_APPLIED:
      return OpenTitlePopup(code, GameString::RequestAlreadyAppliedBackToTitleMessage);
    case ResultCode::REQUEST_TOO_OLD: return OpenTitlePopup(code, GameString::RequestTooOldBackToTitleMessage);
    // The null handler means that no change of page is asked for, unlike the title popups; the
    // same holds for INVALID_KEY.
    case ResultCode::USER_EXIST: return ui.OpenAlertPopup(GameString::IdErrorMessage, nullptr);
    case ResultCode::INVALID_KEY: return ui.OpenAlertPopup(GameString::BackupKeyInvalidKeyMessage, nullptr);
    case ResultCode::VERSION_DIFFERENCE_FORCE_UPDATE:
      return ui.OpenAlertPopup(GameString::ResultCodeVersionDifferenceForceUpdateErrorMessage,
                               TransitionHandler(ToStore));
    case ResultCode::MAINTENANCE: return OpenTitlePopup(code, GameString::MaintenanceErrorMessage);
    case ResultCode::CHARGE_MONEY_LACK: return ui.OpenLackChargePointPopup(GameString::LackChargeMoneyMessage);
    case ResultCode::GAME_MONEY_LACK: return OpenTitlePopup(code, GameString::LackGameMoneyMessage);
    case ResultCode::SESSION_EXPIRATION:
      // Of the session errors only expiry resets the login state, and it does so before the popup
      // opens, so the state is already set when the player presses the button for the title.
      ApplicationStatus::SetLoginPrepare();
      return OpenTitlePopup(code, GameString::SessionErrorMessage);
    case ResultCode::SESSION_INVALID: return OpenTitlePopup(code, GameString::SessionErrorIDMessage);
    case ResultCode::NAME_IS_NG_WORD:
    case ResultCode::COMMENT_IS_NG_WORD:
      // Both refused names and refused comments lead back to the profile popup, where the player
      // can enter another text.
      return ui.OpenNGWordPopup(GameString::NgWordErrorMessage, [] { ErrorUi::Get().OpenUserProfilePopup(); });
    // An unlisted code still gets an answer: its number is put into the message and the player is
    // led to the title.
    default: return OpenTitlePopup(code, Format(GameString::UnknownErrorMessage, code));
  }
}

// For an exception rather than a refusal: the words come from the exception's cause, and SUCCESS
// is passed as the code. The player may retry the request.
void ResultCodeErrorActionExecuteService::ExecuteFailedSuccess(const std::exception& error,
                                                               const Request& request) const {
  OfferRetryOrTitle(ResultCode::SUCCESS, FailureWords(CauseOf(error), WayOn::Retry), request);
}

// Takes no request, so there is nothing to send again and the title is the only way on.
void ResultCodeErrorActionExecuteService::ExecuteFailedTakeIn(const std::exception& error) const {
  OpenTitlePopup(ResultCode::SUCCESS, FailureWords(CauseOf(error), WayOn::Title));
}

void ResultCodeErrorActionExecuteService::ShowTitleOrRetryErrorPopup(const CommonResponseDto& responseDto,
                                                                     const Request& request) const {
  OfferRetryOrTitle(responseDto.resultCode, FailureWords(CauseOfReply(responseDto), WayOn::Retry), request);
}

// Enters the pair of popups at the confirmation. The words are still those for a retry, because
// they are not shown here but in the retry popup that opens if the player answers no.
void ResultCodeErrorActionExecuteService::ShowTitleConfirmPopup(const CommonResponseDto& responseDto,
                                                                const Request& request) const {
  ConfirmTitle(responseDto.resultCode, FailureWords(CauseOfReply(responseDto), WayOn::Retry), request);
}

void ResultCodeErrorActionExecuteService::OfferRetryOrTitle(int resultCode, const std::string& message,
                                                            const Request& request) const {
  // The message and request travel by value through both popups, so the player can go back and
  // forth any number of times with the same text, and Retry still acts on the request that failed.
  ErrorUi::Get().OpenTitleOrRetryErrorPopup(resultCode, message,
                                            [resultCode, message, request] {
                                              // A new service object is made when the button is
                                              // pressed, so the handler does not depend on this
                                              // one still existing.
                                              ResultCodeErrorActionExecuteService().ConfirmTitle(resultCode, message,
                                                                                                 request);
                                            },
                                            {request, &ServerRequestBase::Retry});
}

// Answering no leads back to the same choice.
void ResultCodeErrorActionExecuteService::ConfirmTitle(int resultCode, const std::string& message,
                                                       const Request& request) const {
  // Yes leaves for the title without sending the request again.
  ErrorUi::Get().OpenConfirmPopup(
      GameString::ConfirmBackToTitleMessage, TransitionHandler(ToTitle), [resultCode, message, request] {
        ResultCodeErrorActionExecuteService().OfferRetryOrTitle(resultCode, message, request);
      });
}

// Tries the refusal that only an acceptance can get, then those it shares with a proposal. The
// second call runs only if the first opened nothing, so two alerts cannot come up for one reply.
bool ResultCodeErrorActionExecuteService::OnSaveFriendAcceptRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request, {{ResultCode::FRIEND_REQUEST_MISSING,
                                  GameString::ResultCodeFriendRequestMissingErrorMessage, ToFriendAfterReLogin}}) ||
         OnSaveFriendProposeRequest(request);
}

bool ResultCodeErrorActionExecuteService::OnSaveFriendProposeRequest(const ServerRequestBase& request) const {
  // The two limits differ in their way back: the target's limit goes through a re-login, while the
  // player's FRIEND_REQUEST_LIMITED is a plain change to the friend scene.
  return AlertIfListed(request, {{ResultCode::FRIEND_TARGET_REQUEST_LIMITED,
                                  GameString::ResultCodeFriendTargetRequestLimitedErrorMessage, ToFriendAfterReLogin},
                                 {ResultCode::FRIEND_REQUEST_LIMITED,
                                  GameString::ResultCodeFriendRequestLimitedErrorMessage, ChangeToFriendScene}});
}

bool ResultCodeErrorActionExecuteService::OnGetBackupUserRequest(const ServerRequestBase& request) const {
  return AlertIfListed(
      request, {{ResultCode::BACKUPKEY_AUTH_FAILED, GameString::ResultCodeBackupKeyAuthFailedErrorMessage, ToTitle}});
}

// A lack of gacha points returns to the gacha after a re-login; an expired gacha returns there
// without one.
bool ResultCodeErrorActionExecuteService::OnSaveGachaRequest(const ServerRequestBase& request) const {
  return AlertIfListed(
      request, {{ResultCode::GACHA_POINT_LACK, GameString::ResultCodeGachaPointLackErrorMessage, ToGachaAfterReLogin},
                {ResultCode::GACHA_EXPIRED, GameString::ResultCodeGachaExpiredErrorMessage, ToGacha}});
}

// Expiry is checked first, then the limits on what the player can hold. The two transitions passed
// on keep the player at the present box, with or without a re-login.
bool ResultCodeErrorActionExecuteService::OnSavePresentReceivedRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request,
                       {{ResultCode::PRESENT_EXPIRED, GameString::ResultCodeOrderExpiredErrorMessage, ToPresentBox}}) ||
         AlertIfRewardDoesNotFit(request, ChangeToPresentBoxScene, ToPresentBoxAfterReLogin);
}

// Built like the present's answer, but each way back leads to the mandate pages.
bool ResultCodeErrorActionExecuteService::OnSaveClearOrderRequest(const ServerRequestBase& request) const {
  return AlertIfListed(request,
                       {{ResultCode::ORDER_EXPIRED, GameString::ResultCodeOrderExpiredErrorMessage, ToMandate}}) ||
         AlertIfRewardDoesNotFit(request, ChangeToMandateScene, ToMandateAfterReLogin);
}

// Only the full equipment box is answered here, with a text of its own for forging; other limits
// return false.
bool ResultCodeErrorActionExecuteService::OnSaveForgeEquipmentRequest(const ServerRequestBase& request) const {
  return AlertIfListed(
      request, {{ResultCode::EQUIPMENT_BOX_MAX_AMOUNT, GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_Create,
                 ToEquipmentListAfterReLogin}});
}

bool ResultCodeErrorActionExecuteService::OnAreaStartRequest(ServerRequestBase& request) const {
  const char* message = AreaStartRefusalText(LastResultCode(request));
  // Without an OnErrorHandler there would be nothing to run after the re-login, so even a full box
  // is then left unanswered and false is returned.
  if (!message || !request.OnErrorHandler) return false;
  // The handler owns a share of the request, which must therefore already be held by a shared_ptr.
  // This keeps it alive through the popup and the re-login, until its error handler has run.
  const Handler<> afterReLogin = [held = request.shared_from_this()] {
    ExchangeObserver::Get().StopLoadingAnimation();
    held->ExecuteOnErrorHandler();
  };
  // The order is: the player answers the alert, the re-login succeeds, the loading animation
  // stops, and the request's error handler runs. No transition is asked for here.
  ErrorUi::Get().OpenAlertPopup(message, [afterReLogin] { ErrorUi::Get().ReLogin(afterReLogin); });
  return true;
}

}  // namespace Vantle
