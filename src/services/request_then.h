// Sending a request from a service that only needs the reply.
//
//   RequestFor<SaveItemSaleRequest>(
//       this,
//       [this](const auto& reply) { return TakeInSale(reply); },          // Every change to the stores; runs once.
//       [this](const auto& payload) { OnCompleteHandler(payload); })     // The page; a retry runs it again.
//       ->Send(userItemId, count);
//
// The show is given what the take-in answered, or the reply when it answers nothing. NothingToTakeIn stands for a
// take-in where the reply changes no store.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>

#include "net/requests/server_request.h"

namespace Vantle {

namespace RequestThen {

// Calls `step` with what `kept` points to, when it is given a step.
template <class Service, class Kept, class Step>
Handler<> StepWith(Service* service, Kept kept, Step step) {
  if constexpr (std::is_same_v<Step, std::nullptr_t>) {
    return {};
  } else {
    return {service, [kept, step] { step(*kept()); }};
  }
}

}  // namespace RequestThen

// A request whose success calls `takeIn` and then `show`, as the request layer runs them. It keeps the service alive
// until then.
template <class Request, class Service, class TakeIn, class Show>
std::shared_ptr<Request> RequestFor(Service* service, TakeIn takeIn, Show show) {
  using Reply = typename Request::Response;
  auto request = std::make_shared<Request>();
  const auto reply = [sent = request.get()] { return sent->ResponseDto.get(); };
  if constexpr (std::is_same_v<TakeIn, std::nullptr_t>) {
    request->OnSuccess(NothingToTakeIn, RequestThen::StepWith(service, reply, std::move(show)));
  } else if constexpr (std::is_void_v<std::invoke_result_t<TakeIn&, const Reply&>>) {
    request->OnSuccess(RequestThen::StepWith(service, reply, std::move(takeIn)),
                       RequestThen::StepWith(service, reply, std::move(show)));
  } else {
    auto made = std::make_shared<std::optional<std::invoke_result_t<TakeIn&, const Reply&>>>();
    request->OnSuccess({service, [reply, takeIn, made] { made->emplace(takeIn(*reply())); }},
                       RequestThen::StepWith(
                           service, [made] { return &**made; }, std::move(show)));
  }
  return request;
}

// The single handler of the sites not yet moved onto the two steps; it goes once they are.
template <class Request, class Service, class OnReply>
std::shared_ptr<Request> RequestFor(Service* service, OnReply onReply) {
  auto request = std::make_shared<Request>();
  request->OnSuccessHandler.Add(service, [sent = request.get(), onReply] { onReply(*sent->ResponseDto); });
  return request;
}

}  // namespace Vantle
