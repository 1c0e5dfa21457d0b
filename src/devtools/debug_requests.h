// The endpoint clients of the development tools, and the two requests that go through the common error actions.
#pragma once

#include "data/wire/endpoints/debug_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using SetDebugAreaMoveApi = EndpointApi<SetDebugAreaMoveRequestDto>;
using SendDebugPresentBoxApi = EndpointApi<SendDebugPresentBoxRequestDto>;
using TestPresentBoxApi = EndpointApi<TestPresentBoxRequestDto>;
using GetToolMasterApi = EndpointApi<GetToolMasterRequestDto>;

class SetDebugAreaMoveRequest : public ServerRequest<SetDebugAreaMoveApi> {
 public:
  void Send(int areaId) {
    RequestRecord dto;
    dto.areaId = areaId;
    Post(dto);
  }
};

class SendDebugPresentBoxRequest : public ServerRequest<SendDebugPresentBoxApi> {
 public:
  void Send(int itemId, int amount) {
    RequestRecord dto;
    dto.itemId = itemId;
    dto.amount = amount;
    Post(dto);
  }
};

}  // namespace Vantle
