#include "net/requests/server_request.h"

#include <utility>

#include "base/log.h"
#include "base/planted_fault.h"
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

// The handler is kept for a retry, which sends the same request again; the server answers a repeat with the reply
// that it kept, and charges nothing twice.
void ServerRequestBase::OnSuccessResponse() {
  Handler<> onSuccess = std::exchange(OnSuccessHandler, {});
  try {
    PlantedFaults::FireIfPlanted(FaultKind::Reply);
    onSuccess();
  } catch (const std::exception& error) {
    if (!OnSuccessHandler) OnSuccessHandler = std::move(onSuccess);
    FailToTakeIn(error);
  }
}

// The reply has come, so whatever stops it from being taken in is told to the player, who would otherwise wait for
// ever.
void ServerRequestBase::FailToTakeIn(const std::exception& error) {
  Log::Error("Exception: {0}", error.what());
  ResultCodeErrorActionExecuteService().ExecuteFailedSuccess(error, shared_from_this());
}

void ServerRequestBase::OnCommonErrorResponse(const CommonResponseDto& responseDto) {
  ResultCodeErrorActionExecuteService().Execute(&responseDto, shared_from_this());
}

}  // namespace Vantle
