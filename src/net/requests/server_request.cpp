#include "net/requests/server_request.h"

#include <utility>

#include "base/log.h"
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

// The reply has come, so whatever stops its handler is told to the player, who would otherwise wait for ever. The
// handler is kept for a retry, which sends the same request again.
void ServerRequestBase::OnSuccessResponse() {
  Handler<> onSuccess = std::exchange(OnSuccessHandler, {});
  try {
    onSuccess();
  } catch (const std::exception& error) {
    Log::Error("Exception: {0}", error.what());
    if (!OnSuccessHandler) OnSuccessHandler = std::move(onSuccess);
    ResultCodeErrorActionExecuteService().ExecuteFailedSuccess(error, shared_from_this());
  }
}

void ServerRequestBase::OnCommonErrorResponse(const CommonResponseDto& responseDto) {
  ResultCodeErrorActionExecuteService().Execute(&responseDto, shared_from_this());
}

}  // namespace Vantle
