/*
 * Posts a gacha's id with an amount, and lets the shared action service judge a failure before the
 * common action does.
 */
#include "net/requests/gacha_requests.h"

#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

void SaveGachaRequest::Send(int gachaId, int amount) {
  SaveGachaRequestDto dto;
  dto.gachaId = gachaId;
  dto.amount = amount;
  Post(dto);
}

bool SaveGachaRequest::OnErrorResponse(const CommonResponseDto&) {
  return ResultCodeErrorActionExecuteService().OnSaveGachaRequest(*this);
}

}  // namespace Vantle
