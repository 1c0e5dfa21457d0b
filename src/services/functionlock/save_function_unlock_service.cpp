#include "services/functionlock/save_function_unlock_service.h"

#include "data/wire/endpoints/tutorial_dto.h"
#include "domain/functionlock/function_lock_information.h"
#include "net/requests/tutorial_requests.h"
#include "services/request_then.h"

namespace Vantle {

void SaveFunctionUnlockService::Save(int id) {
  RequestFor<SaveFunctionUnlockRequest>(
      this, [id](const auto& reply) { OnComplete(id, reply); }, [this](const auto&) { OnSuccessHandler.CallOnce(); })
      ->Send(id);
}

void SaveFunctionUnlockService::OnComplete(int id, const SaveFunctionUnlockResponseDto& reply) {
  // Without a record the function would be locked again, so the old one stays unless there is a new one.
  if (const auto saved = reply.userFunctionUnlockDto
                             ? FunctionLockInformationFactory().Create(*reply.userFunctionUnlockDto)
                             : nullptr) {
    const FunctionLockInformationRepository functions;
    functions.Remove(functions.FindById(id));
    functions.Set(saved);
  }
}

}  // namespace Vantle
