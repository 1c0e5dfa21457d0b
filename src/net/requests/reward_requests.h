// The requests about mandates and presents.
#pragma once

#include "data/wire/endpoints/reward_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

// The fixed underlying type makes this declaration enough to pass the enum by value. Code that
// names an enumerator still needs domain/reward/mandate_information.h, and the type here must
// match the one there.
enum class MandateCategory : int;

using GetMyOrdersApi = EndpointApi<GetMyOrdersRequestDto>;
using SaveClearOrderApi = EndpointApi<SaveClearOrderRequestDto>;
using GetPresentBoxListApi = EndpointApi<GetPresentBoxListRequestDto>;
using GetLogPresentBoxListApi = EndpointApi<GetLogPresentBoxListRequestDto>;
using SavePresentReceivedApi = EndpointApi<SavePresentReceivedRequestDto>;

// Has no arguments to send, so PlainRequest's Send posts a default body.
class GetMyOrdersRequest : public PlainRequest<GetMyOrdersApi> {};

class SaveClearOrderRequest : public ServerRequest<SaveClearOrderApi> {
 public:
  void Send(int id, MandateCategory category);

 private:
  // Called only for a code that is not a success; returning true keeps the common error actions
  // from running as well.
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

class GetPresentBoxListRequest : public PlainRequest<GetPresentBoxListApi> {};

class GetLogPresentBoxListRequest : public PlainRequest<GetLogPresentBoxListApi> {};

class SavePresentReceivedRequest : public ServerRequest<SavePresentReceivedApi> {
 public:
  // The id may be negative, in which case 0 is sent in its place.
  void Send(int receivedTypeId, int id);

 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

}  // namespace Vantle
