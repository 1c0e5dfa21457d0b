// The requests about the gacha.
#pragma once

#include "data/wire/endpoints/gacha_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using GetGachaScheduleListApi = EndpointApi<GetGachaScheduleListRequestDto>;
using SaveGachaApi = EndpointApi<SaveGachaRequestDto>;

class GetGachaScheduleListRequest : public PlainRequest<GetGachaScheduleListApi> {};

class SaveGachaRequest : public ServerRequest<SaveGachaApi> {
 public:
  // Both values are sent as given, so any limit on the amount has to be kept by the caller or the
  // server.
  void Send(int gachaId, int amount);

 private:
  // False means that the service did not know the code, and the common popup follows.
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

}  // namespace Vantle
