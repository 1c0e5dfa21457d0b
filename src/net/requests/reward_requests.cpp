/*
 * Builds the bodies that clear a mandate or receive a present, and passes their error codes to the
 * error action service before the common actions get a turn. Those paths use shared_from_this, so
 * the requests must be owned by a shared_ptr.
 */
#include "net/requests/reward_requests.h"

#include <algorithm>

#include "domain/reward/mandate_information.h"
#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

void SaveClearOrderRequest::Send(int id, MandateCategory category) {
  SaveClearOrderRequestDto dto;
  dto.userOrderInformationId = id;
  // True for DailyWork alone; every other category sends false.
  dto.dailyFlag = category == MandateCategory::DailyWork;
  Post(dto);
}

bool SaveClearOrderRequest::OnErrorResponse(const CommonResponseDto&) {
  return ResultCodeErrorActionExecuteService().OnSaveClearOrderRequest(*this);
}

void SavePresentReceivedRequest::Send(int receivedTypeId, int id) {
  SavePresentReceivedRequestDto dto;
  dto.receivedTypeId = receivedTypeId;
  // A negative id is sent as 0: -1 becomes 0, while 7 stays 7.
  dto.value = std::max(id, 0);
  Post(dto);
}

bool SavePresentReceivedRequest::OnErrorResponse(const CommonResponseDto&) {
  return ResultCodeErrorActionExecuteService().OnSavePresentReceivedRequest(*this);
}

}  // namespace Vantle
