/*
 * Runs each HTTP exchange as a routine that polls once a frame until it is done, then gives the
 * callback one OriginalResponseDto. SendPost and SendGet differ in their timeout and in what the
 * player notices, and both go through StartExchange. A transport failure or an HTTP status becomes
 * a result code with a cause beside it. The result code inside the body is not looked at here, so
 * SUCCESS means only that a reply with status 200 arrived.
 */
#include "net/transport/api_manager.h"

#include <stdexcept>

#include "base/log.h"
#include "data/wire/result_code.h"
#include "engine/http/http.h"
#include "engine/layout/binder.h"
#include "engine/routine/routine.h"
#include "net/transport/exchange_observer.h"

namespace Vantle {
namespace {

constexpr int HttpOk = 200;

// What the player notices of an exchange.
struct Presence {
  // Fixed when the exchange starts and copied into its routine, so that each Play or Disable is
  // matched by its Stop or Enable even if the manager's flag changes meanwhile.
  bool LocksInput;
  bool ShowsIndicator;
};

constexpr int FirstServerFailureStatus = 500;

struct Outcome {
  int Code;
  FailureCause Cause;
};

// The kind of each failure is kept beside its result code, so that the player is told the true one.
Outcome FailureOutcome(const HttpExchange& exchange) {
  Log::Warning("post request error: {0}", exchange.Error);
  // Several kinds share a result code and are told apart by cause alone: Refused and Cut both give
  // CONNECTION_ERROR, TooLarge and OutOfMemory both give FAILED.
  switch (exchange.Failure) {
    case HttpFailure::Timeout:
      Log::Warning("Request timed out.");
      return {ResultCode::REQUEST_CLIENT_TIME_OUT, FailureCause::TimedOut};
    case HttpFailure::Refused:
      Log::Warning("Connection Error.");
      return {ResultCode::CONNECTION_ERROR, FailureCause::NoConnection};
    case HttpFailure::Cut: Log::Warning("Connection Error."); return {ResultCode::CONNECTION_ERROR, FailureCause::Cut};
    case HttpFailure::TooLarge:
      Log::Warning("The reply is too large.");
      return {ResultCode::FAILED, FailureCause::TooLarge};
    case HttpFailure::OutOfMemory:
      Log::Warning("Out of memory for the reply.");
      return {ResultCode::FAILED, FailureCause::OutOfMemory};
    default: Log::Warning("Exception occured in request."); return {ResultCode::FAILED, FailureCause::Cut};
  }
}

// The transport failure is checked first, since Status counts only once a reply has come.
Outcome ExchangeOutcome(const HttpExchange& exchange) {
  Log::Info("isClientConectionSuccess:{0}", exchange.Failure == HttpFailure::None);
  if (exchange.Failure != HttpFailure::None) return FailureOutcome(exchange);
  Log::Info("isResponceCodeSuccess:{0}", exchange.Status == HttpOk);
  if (exchange.Status == HttpOk) return {ResultCode::SUCCESS, FailureCause::None};
  // Not the body: an error page may echo the request, credentials and all.
  Log::Warning("status:{0}", exchange.Status);
  // Anything but 200 fails, other 2xx codes included: 204 and 404 give ServerCode, 503 gives
  // ServerFailed.
  return {ResultCode::FAILED,
          exchange.Status >= FirstServerFailureStatus ? FailureCause::ServerFailed : FailureCause::ServerCode};
}

OriginalResponseDto TakeResponse(HttpExchange& exchange) {
  const Outcome outcome = ExchangeOutcome(exchange);
  OriginalResponseDto response{.resultCode = outcome.Code, .cause = outcome.Cause};
  Log::Info("isSuccess:{0}", !response.errorFlag());
  if (!response.errorFlag()) {
    Log::Info("Responce Data -> post Success! \n");
    // Moves the body out, so an exchange can be taken only once. After a failure jsonData stays
    // empty.
    response.jsonData = std::move(exchange.Body);
  }
  return response;
}

// The parameters are taken by value because the coroutine outlives its caller's scope: references
// would dangle after the first co_await.
Routine AwaitExchange(std::shared_ptr<HttpExchange> exchange, Presence presence, ApiManager::Callback callback) {
  if (presence.LocksInput) ExchangeObserver::Get().DisableUILayerInput();
  if (presence.ShowsIndicator) ExchangeObserver::Get().PlayLoadingAnimation();
  while (!exchange->IsDone) co_await NextFrame();
  // The indicator and the lock are released before the callback runs. EnableUILayerInput acts on
  // whichever page is current, so calling it afterwards would undo a lock that the callback had
  // just set.
  if (presence.ShowsIndicator) ExchangeObserver::Get().StopLoadingAnimation();
  if (presence.LocksInput) ExchangeObserver::Get().EnableUILayerInput();
  OriginalResponseDto response = TakeResponse(*exchange);
  callback(response);
}

void StartExchange(Component& manager, const HttpRequest& request, Presence presence,
                   const ApiManager::Callback& callback) {
  std::shared_ptr<HttpExchange> exchange;
  try {
    exchange = Http::Start(request);
  } catch (const std::invalid_argument& error) {
    // The callback runs here before SendPost or SendGet returns, with no indicator shown and no
    // input locked, so callers must have their state ready before they send.
    Log::Error("message:{0}", error.what());
    OriginalResponseDto failure{.resultCode = ResultCode::FAILED, .cause = FailureCause::NoConnection};
    callback(failure);
    return;
  }
  // The manager outlives every page, so a reply still reaches the stores after the page that asked is gone.
  manager.StartRoutine(AwaitExchange(exchange, presence, callback));
}

}  // namespace

VANTLE_COMPONENT(ApiManager)

void ApiManager::SendPost(const std::string& url, const std::string& requestData, const ApiHeaderDto& apiHeaderDto,
                          const Callback& callback) {
  StartExchange(*this,
                {.Method = "POST",
                 .Url = url,
                 .Body = requestData,
                 .Headers = {{"Authorization", apiHeaderDto.Authorization}},
                 .TimeoutSeconds = PostTimeoutSeconds},
                {.LocksInput = true, .ShowsIndicator = _displayLoadingAnimation}, callback);
}

void ApiManager::SendGet(const std::string& url, const Callback& callback) {
  StartExchange(*this, {.Url = url, .TimeoutSeconds = GetTimeoutSeconds}, {.LocksInput = false, .ShowsIndicator = true},
                callback);
}

}  // namespace Vantle
