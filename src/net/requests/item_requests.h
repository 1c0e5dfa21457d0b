// The requests about items and diamonds.
#pragma once

#include "data/wire/endpoints/item_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using GetItemBoxListApi = EndpointApi<GetItemBoxListRequestDto>;
using SaveUsedStaminaRecoveryItemApi = EndpointApi<SaveUsedStaminaRecoveryItemRequestDto>;
using SaveStaminaFullRecoveryApi = EndpointApi<SaveStaminaFullRecoveryRequestDto>;
using SaveCharacterBoxExtensionApi = EndpointApi<SaveCharacterBoxExtensionRequestDto>;
using SavePlayerEquipmentBoxExtensionApi = EndpointApi<SavePlayerEquipmentBoxExtensionRequestDto>;
using GetMoneyInformationApi = EndpointApi<GetMoneyInformationRequestDto>;

namespace Net::Item {
using SaveSaleApi = EndpointApi<SaveSaleRequestDto>;
}  // namespace Net::Item

class GetItemBoxListRequest : public PlainRequest<GetItemBoxListApi> {};

// Takes its Api from Net::Item because the sale of characters has a SaveSaleApi too, in
// Net::Character. The namespaces keep the two apart.
class SaveItemSaleRequest : public ServerRequest<Net::Item::SaveSaleApi> {
 public:
  void Send(int userItemId, int count);
};

class SaveUsedStaminaRecoveryItemRequest : public ServerRequest<SaveUsedStaminaRecoveryItemApi> {
 public:
  void Send(int userItemId, int count);
};

// Takes no item and no count, unlike the recovery by item above.
class SaveStaminaFullRecoveryRequest : public PlainRequest<SaveStaminaFullRecoveryApi> {};

// A box that cannot grow counts as success: look at the code before charging the player.
class SaveCharacterBoxExtensionRequest : public PlainRequest<SaveCharacterBoxExtensionApi> {
 private:
  // With the box at its limit the server answers with this code, and the request still ends as a
  // success. A caller that went by success alone would charge for room that was not added.
  bool IsSemiNomalResultCode(int resultCode) const override {
    return resultCode == ResultCode::CHARACTER_BOX_MAX_AMOUNT;
  }
};

// Likewise.
class SavePlayerEquipmentBoxExtensionRequest : public PlainRequest<SavePlayerEquipmentBoxExtensionApi> {
 private:
  // Each box has its own code for the limit. The character box's code is not excused here, so the
  // two overrides cannot be swapped or shared as they stand.
  bool IsSemiNomalResultCode(int resultCode) const override {
    return resultCode == ResultCode::EQUIPMENT_BOX_MAX_AMOUNT;
  }
};

class GetMoneyInformationRequest : public PlainRequest<GetMoneyInformationApi> {};

}  // namespace Vantle
