// One exchange with the server and its retries.
//
//   auto request = std::make_shared<MixRequest>();
//   request->OnSuccessHandler.Add(shared_from_this(), &TrainMemberService::OnTrained);
//   mixRequest = request;  // A weak_ptr: it can be locked in the handlers, to read ResponseDto.
//   request->Send(base, materials);
//
// The exchange in flight, or the popup that offers a retry, holds the request, and its handlers hold the service.
#pragma once

#include <exception>
#include <memory>

#include "base/handler.h"
#include "data/wire/common_dto.h"
#include "data/wire/result_code.h"

namespace Vantle {

class ServerRequestBase : public std::enable_shared_from_this<ServerRequestBase> {
 public:
  // Answers whether it has dealt with the error.
  using ErrorHandler = Handler<bool()>;

  virtual ~ServerRequestBase() = default;

  // Sends the same body under the same Authorization header again.
  virtual void Retry() = 0;
  // Null before the first reply.
  virtual const CommonResponseDto* LastResponse() const = 0;

  // Calls the success handler, or else lets the request or the common error actions answer the result code.
  void Receive(const CommonResponseDto& responseDto);
  void ExecuteOnErrorHandler() const { OnErrorHandler(); }

  // Called at most once. An error keeps it for the retry.
  Handler<> OnSuccessHandler;
  // Consulted only by the requests that say so.
  ErrorHandler OnErrorHandler;

 protected:
  // Whether a code other than SUCCESS counts as success for this endpoint.
  virtual bool IsSemiNomalResultCode(int /*resultCode*/) const { return false; }
  // Answers whether the request has dealt with the error itself.
  virtual bool OnErrorResponse(const CommonResponseDto& /*responseDto*/) { return false; }
  // A reply that could not be stored or handled: the player is offered a retry, or the title.
  void FailToTakeIn(const std::exception& error);

 private:
  bool IsError(const CommonResponseDto& responseDto) const;
  void OnSuccessResponse();
  void OnCommonErrorResponse(const CommonResponseDto& responseDto);
};

template <class ApiType>
class ServerRequest : public ServerRequestBase {
 public:
  using RequestRecord = typename ApiType::RequestRecord;
  using Response = typename ApiType::Response;

  void Retry() final { Api.Request(RequestDto, {this, &ServerRequest::OnResponse}); }
  const CommonResponseDto* LastResponse() const final { return ResponseDto.get(); }

  ApiType Api;
  RequestRecord RequestDto;
  // Null before the first reply.
  std::shared_ptr<Response> ResponseDto;

 protected:
  void Post(RequestRecord requestDto = {}) {
    RequestDto = std::move(requestDto);
    Retry();
  }

  // Sees every reply, failed ones included, before any handler does.
  virtual void Store(const Response& /*responseDto*/) {}
  // Stores the reply, as Store does; a request whose handlers read nothing of what it stores may move it out.
  virtual void TakeIn(Response& responseDto) { Store(responseDto); }

 private:
  void OnResponse(std::shared_ptr<Response> responseDto) {
    ResponseDto = responseDto;
    try {
      TakeIn(*responseDto);
    } catch (const std::exception& error) {
      return FailToTakeIn(error);
    }
    Receive(*responseDto);
  }
};

// A request whose body has no members of its own.
template <class ApiType>
class PlainRequest : public ServerRequest<ApiType> {
 public:
  void Send() { this->Post(); }
};

}  // namespace Vantle
