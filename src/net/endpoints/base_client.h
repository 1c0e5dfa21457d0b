// Signs and posts the requests of one endpoint, and reads its replies.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec/json.h"
#include "base/handler.h"
#include "data/wire/api_signature.h"
#include "data/wire/common_dto.h"
#include "data/wire/result_code.h"
#include "net/transport/api_manager.h"
#include "net/transport/original_response_dto.h"

namespace Vantle {

// The nonce, timestamp, token and secret are fixed at the first send, so the server knows a retry for what it is.
class BaseClient {
 public:
  void SetSeacretKey(std::string seacretKey) { _seacretKey = std::move(seacretKey); }
  // Signs the first send with this nonce and stamp in place of new ones, so that a request that the player already
  // made, sent again after a restart or a new login, is known to the server for a repeat. An empty stamp is the time
  // of the send.
  void UseNonce(std::string nonce, std::string stamp = "") {
    _nonce = std::move(nonce);
    _stamp = std::move(stamp);
  }

 protected:
  // NOLINTNEXTLINE(bugprone-reserved-identifier): these three keep the names that the endpoints know them by.
  void _SendPost(std::string_view apiUrl, const std::string& requestData, const ApiManager::Callback& callback);

  // A reply that holds nothing but a result code, which the client gives for an exchange that failed.
  template <class Response>
  static std::shared_ptr<Response> ResponseWithCode(int resultCode, FailureCause cause) {
    auto response = std::make_shared<Response>();
    response->resultCode = resultCode;
    response->IsMadeByClient = true;
    response->Cause = cause;
    return response;
  }
  template <class Response>
  static std::shared_ptr<Response> ResponseWithCode(const OriginalResponseDto& failed) {
    return ResponseWithCode<Response>(failed.resultCode, failed.cause);
  }

  // A reply that cannot be read, or that reports success without what its record says a success holds, is damaged:
  // it is given the code of one that cannot be read, and nothing of it is taken in. One that the client had no memory
  // to read is told as such.
  template <class Response>
  static std::shared_ptr<Response> _GetResponseObjectAuto(  // NOLINT(bugprone-reserved-identifier)
      std::string_view apiUrl, const OriginalResponseDto& response) {
    if (response.errorFlag()) return ResponseWithCode<Response>(response);
    std::shared_ptr<Response> record;
    FailureCause cause = FailureCause::Damaged;
    const auto absent = TryReadJson(apiUrl, response.jsonData, Slot(&record), MemberDemandsOf<Response>(), cause);
    if (!absent || !record || !IsWhole(apiUrl, *record, *absent)) {
      record.reset();  // What a failed read left of it may hold much.
      return ResponseWithCode<Response>(
          cause == FailureCause::OutOfMemory ? ResultCode::FAILED : ResultCode::JSON_PARSE_ERROR, cause);
    }
    return record;
  }

 private:
  // What of `members` the reply lacks; nothing, with the cause, when it cannot be read at all.
  static std::optional<std::vector<std::string>> TryReadJson(std::string_view apiUrl, std::string_view text,
                                                             const Slot& target, const MemberDemands& demands,
                                                             FailureCause& cause);
  static bool IsWhole(std::string_view apiUrl, const CommonResponseDto& reply, const std::vector<std::string>& absent);
  const std::string& _GetSeacretKey();  // NOLINT(bugprone-reserved-identifier)

  std::optional<ApiHeaderDto> apiHeaderDto;
  std::string _seacretKey;
  std::string _nonce;
  std::string _stamp;
};

// The client of the endpoint that `Record` is the request of. It need not outlive the exchange.
template <class Record>
class EndpointApi : public BaseClient {
 public:
  using RequestRecord = Record;
  using Response = typename Record::Response;
  static_assert(DeclaresSuccess<Response>,
                "a reply record says what a success holds: VANTLE_SUCCESS_HOLDS, or VANTLE_SUCCESS_HOLDS_NOTHING");

  // The reply is never null.
  void Request(const Record& requestDto, Handler<void(std::shared_ptr<Response>)> callback) {
    _SendPost(Record::Path, ToJson(requestDto), [callback](const OriginalResponseDto& response) {
      callback(_GetResponseObjectAuto<Response>(Record::Path, response));
    });
  }
};

}  // namespace Vantle
