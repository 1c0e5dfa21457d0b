/*
 * Posts one equipment action per request, each built from an id that the caller passes. Only
 * forging has a say when its request fails; the other three leave that to the base class.
 */
#include "net/requests/equipment_requests.h"

#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

void SaveForgeEquipmentRequest::Send(int receipeId) {
  SaveForgeEquipmentRequestDto dto;
  dto.recipeId = receipeId;
  Post(dto);
}

// The handler is told before the service looks at the code, so it hears even of codes that the
// service does not know. The answer returned is the service's alone.
bool SaveForgeEquipmentRequest::OnErrorResponse(const CommonResponseDto&) {
  ExecuteOnErrorHandler();
  return ResultCodeErrorActionExecuteService().OnSaveForgeEquipmentRequest(*this);
}

void SaveEquipmentLevelUpRequest::Send(int userEquipmentId) {
  SaveEquipmentLevelUpRequestDto dto;
  dto.userEquipmentId = userEquipmentId;
  Post(dto);
}

void SaveEquipmentFavoriteRequest::Send(int userEquipmentId, bool protectFlag) {
  SaveEquipmentFavoriteRequestDto dto;
  dto.userEquipmentId = userEquipmentId;
  dto.favoriteFlag = protectFlag;
  Post(dto);
}

void SaveSaleEquipmentRequest::Send(int userEquipmentId) {
  SaveSaleEquipmentRequestDto dto;
  // The record takes a list, so one sale goes out as a list of one, with only the id filled in.
  dto.userEquipmentDtoList.emplace_back().id = userEquipmentId;
  Post(dto);
}

}  // namespace Vantle
