/*
 * Answers the failures of the three battle starts and posts the query for an area's support users.
 * A start with its own handler returns that handler's answer, and the shared service is then not
 * asked; without one, the service's function for that kind of start answers.
 */
#include "net/requests/mission_requests.h"

#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

bool AreaStartRequest::OnErrorResponse(const CommonResponseDto&) {
  return OnErrorHandler ? OnErrorHandler() : ResultCodeErrorActionExecuteService().OnAreaStartRequest(*this);
}

bool EventAreaStartRequest::OnErrorResponse(const CommonResponseDto&) {
  return OnErrorHandler ? OnErrorHandler() : ResultCodeErrorActionExecuteService().OnEventAreaStartRequest(*this);
}

bool EliteAreaStartRequest::OnErrorResponse(const CommonResponseDto&) {
  return OnErrorHandler ? OnErrorHandler() : ResultCodeErrorActionExecuteService().OnEliteAreaStartRequest(*this);
}

void SupportUserListRequest::Send(int areaId) {
  SupportUserListRequestDto dto;
  dto.areaId = areaId;
  Post(dto);
}

}  // namespace Vantle
