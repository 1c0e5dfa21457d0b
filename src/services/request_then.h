// Sending a request from a service that only needs the reply.
#pragma once

#include <memory>

namespace Vantle {

// A request whose success calls `onReply` with the reply. It keeps the service alive until then.
template <class Request, class Service, class OnReply>
std::shared_ptr<Request> RequestFor(Service* service, OnReply onReply) {
  auto request = std::make_shared<Request>();
  request->OnSuccessHandler.Add(service, [sent = request.get(), onReply] { onReply(*sent->ResponseDto); });
  return request;
}

}  // namespace Vantle
