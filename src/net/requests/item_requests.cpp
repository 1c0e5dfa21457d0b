/*
 * Posts the sale or the use of an item, naming it by its userItemId and sending the count in the
 * record's `value` field.
 */
#include "net/requests/item_requests.h"

namespace Vantle {

void SaveItemSaleRequest::Send(int userItemId, int count) {
  Net::Item::SaveSaleRequestDto dto;
  dto.userItemId = userItemId;
  dto.value = count;
  Post(dto);
}

void SaveUsedStaminaRecoveryItemRequest::Send(int userItemId, int count) {
  SaveUsedStaminaRecoveryItemRequestDto dto;
  dto.userItemId = userItemId;
  dto.value = count;
  Post(dto);
}

}  // namespace Vantle
