// The requests about equipment.
#pragma once

#include "data/wire/endpoints/equipment_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using SaveForgeEquipmentApi = EndpointApi<SaveForgeEquipmentRequestDto>;
using SaveEquipmentLevelUpApi = EndpointApi<SaveEquipmentLevelUpRequestDto>;
using SaveEquipmentFavoriteApi = EndpointApi<SaveEquipmentFavoriteRequestDto>;
using SaveSaleEquipmentApi = EndpointApi<SaveSaleEquipmentRequestDto>;

// Tells OnErrorHandler of every error, but ignores its answer.
class SaveForgeEquipmentRequest : public ServerRequest<SaveForgeEquipmentApi> {
 public:
  void Send(int receipeId);

 private:
  // True means that the code was known and has been dealt with; false leaves the failure to the
  // common action.
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

class SaveEquipmentLevelUpRequest : public ServerRequest<SaveEquipmentLevelUpApi> {
 public:
  void Send(int userEquipmentId);
};

class SaveEquipmentFavoriteRequest : public ServerRequest<SaveEquipmentFavoriteApi> {
 public:
  // `protectFlag` is sent unchanged as the record's favoriteFlag: true here is true on the wire.
  void Send(int userEquipmentId, bool protectFlag);
};

// Sells one piece for each Send, although the record could hold more. To sell several in one
// request, Send would have to add one list entry for each id.
class SaveSaleEquipmentRequest : public ServerRequest<SaveSaleEquipmentApi> {
 public:
  void Send(int userEquipmentId);
};

}  // namespace Vantle
