// One exchange with the server and its retries.
//
// A success is two steps that this layer runs, never one handler: the take-in, which makes every change to the stores
// that the reply brings (holdings, members, items, flags, the battle), and the show, which brings the page up from the
// stores and changes none of them.
//
//   auto request = std::make_shared<SaveItemSaleRequest>();
//   request->OnSuccess({shared_from_this(), &SaleItemService::TakeInSale},   // Changes the stores.
//                      {shared_from_this(), &SaleItemService::ShowSale});    // Only reads them.
//   saleRequest = request;  // A weak_ptr: it can be locked in the steps, to read ResponseDto.
//   request->Send(userItemId, count);
//
// A reply that changes no store passes NothingToTakeIn; a service that only wants the reply uses RequestFor
// (services/request_then.h). The take-in runs at most once for a request, whatever comes after: if it throws part-way
// the player is sent to the title, whose login reads the server's truth again (the server keeps the reply, so nothing
// is lost). A show that throws offers a retry, which shows again and takes nothing in.
//
// The exchange in flight, or the popup that offers a retry, holds the request, and its steps hold the service.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>

#include "base/codec/member_demands.h"
#include "base/handler.h"
#include "data/wire/common_dto.h"
#include "data/wire/result_code.h"

namespace Vantle {

// For a reply that changes no store: its success is a show alone.
inline constexpr std::nullptr_t NothingToTakeIn = nullptr;

class ServerRequestBase : public std::enable_shared_from_this<ServerRequestBase> {
 public:
  // Answers whether it has dealt with the error.
  using ErrorHandler = Handler<bool()>;

  virtual ~ServerRequestBase() = default;

  // Sends the same body under the same Authorization header again; after a show that threw, shows again instead.
  virtual void Retry() = 0;
  // Null before the first reply.
  virtual const CommonResponseDto* LastResponse() const = 0;

  // Sets both steps of a success, in place of any set before.
  void OnSuccess(Handler<> takeIn, Handler<> show);
  // The same, for a take-in that is built first and committed whole in its last step, which either changes everything
  // or throws having changed nothing (one file written aside and renamed): when it throws, the player is offered a
  // retry, which takes the reply in again.
  void OnSuccessCommittedWhole(Handler<> takeIn, Handler<> show);
  // Forgets both steps, for an owner that goes before the reply comes.
  void DropSuccess();

  // Runs the steps of a success, or else lets the request or the common error actions answer the result code.
  void Receive(const CommonResponseDto& responseDto);
  void ExecuteOnErrorHandler() const { OnErrorHandler(); }

  // Consulted only by the requests that say so.
  ErrorHandler OnErrorHandler;

 protected:
  // Whether a code other than SUCCESS counts as success for this endpoint.
  virtual bool IsSemiNomalResultCode(int /*resultCode*/) const { return false; }
  // Answers whether the request has dealt with the error itself.
  virtual bool OnErrorResponse(const CommonResponseDto& /*responseDto*/) { return false; }
  // A reply that could not be read into the request's own state: nothing was taken in, and a retry asks again.
  void FailToStore(const std::exception& error);
  // Whether the last show threw; Retry then shows again, and sends nothing.
  bool ShowFailed() const { return showFailed; }
  void ShowAgain();

 private:
  bool IsError(const CommonResponseDto& responseDto) const;
  void OnSuccessResponse();
  void OnCommonErrorResponse(const CommonResponseDto& responseDto);
  // Whether the take-in ran whole; when it threw, the player has been sent on.
  bool RunTakeIn();
  void RunShow();

  Handler<> takeInStep;
  Handler<> showStep;
  bool takesInWhole = false;
  bool takenIn = false;
  bool showFailed = false;
};

template <class ApiType>
class ServerRequest : public ServerRequestBase {
 public:
  using RequestRecord = typename ApiType::RequestRecord;
  using Response = typename ApiType::Response;
  static_assert(DeclaresSuccess<Response>,
                "a reply record says what a success holds: VANTLE_SUCCESS_HOLDS, or VANTLE_SUCCESS_HOLDS_NOTHING");

  void Retry() final {
    if (ShowFailed()) return ShowAgain();
    Api.Request(RequestDto, {this, &ServerRequest::OnResponse});
  }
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

  // Sees every reply, failed ones included, before any step does: the request's own state (a session key, an
  // address), never the player's stores.
  virtual void Store(const Response& /*responseDto*/) {}
  // Stores the reply, as Store does; a request whose steps read nothing of what it stores may move it out.
  virtual void StoreMovingOut(Response& responseDto) { Store(responseDto); }

 private:
  void OnResponse(std::shared_ptr<Response> responseDto) {
    ResponseDto = responseDto;
    try {
      StoreMovingOut(*responseDto);
    } catch (const std::exception& error) {
      return FailToStore(error);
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
