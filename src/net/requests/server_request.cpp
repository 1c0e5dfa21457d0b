#include "net/requests/server_request.h"

#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

void ServerRequestBase::Receive(const CommonResponseDto& responseDto) {
  if (!IsError(responseDto)) {
    OnSuccessResponse();
  } else if (!OnErrorResponse(responseDto)) {
    OnCommonErrorResponse(responseDto);
  }
}

bool ServerRequestBase::IsError(const CommonResponseDto& responseDto) const {
  return responseDto.resultCode != ResultCode::SUCCESS && !IsSemiNomalResultCode(responseDto.resultCode);
}

void ServerRequestBase::OnSuccessResponse() { OnSuccessHandler.CallOnce(); }

void ServerRequestBase::OnCommonErrorResponse(const CommonResponseDto& responseDto) {
  ResultCodeErrorActionExecuteService().Execute(&responseDto, shared_from_this());
}

}  // namespace Vantle
