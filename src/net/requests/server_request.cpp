#include "net/requests/server_request.h"

#include <utility>

#include "base/log.h"
#include "base/planted_fault.h"
#include "base/store_changes.h"
#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {
namespace {

// A planted take-in fault throws at the second change, so that the first is made and the second is not; a take-in
// that makes one change or none throws as it ends.
void ThrowOnceChangedBefore(uint64_t count, uint64_t since) {
  if (count > since + 1) PlantedFaults::FireIfPlanted(FaultKind::TakeIn);
}

}  // namespace

void ServerRequestBase::OnSuccess(Handler<> takeIn, Handler<> show) {
  takeInStep = std::move(takeIn);
  showStep = std::move(show);
  takesInWhole = false;
}

void ServerRequestBase::OnSuccessCommittedWhole(Handler<> takeIn, Handler<> show) {
  OnSuccess(std::move(takeIn), std::move(show));
  takesInWhole = true;
}

void ServerRequestBase::DropSuccess() {
  takeInStep = {};
  showStep = {};
}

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

// A reply delivered again, as the server answers a repeat with the reply that it kept, finds its take-in done and
// only shows.
void ServerRequestBase::OnSuccessResponse() {
  if (!takenIn) {
    try {
      PlantedFaults::FireIfPlanted(FaultKind::Reply);
    } catch (const std::exception& error) {
      return FailToStore(error);  // Nothing is taken in yet, so the repeat may take it in.
    }
    if (!RunTakeIn()) return;
  }
  RunShow();
}

// Nothing can tell the changes made before the throw from those that were not, so the take-in never runs again: the
// player goes to the title, whose login reads everything from the server, which holds the reply's effect whole.
bool ServerRequestBase::RunTakeIn() {
  takenIn = true;
  const Handler<> takeIn = std::exchange(takeInStep, {});
  try {
    const StoreChanges::Writer writer(StoreChanges::Writer::TakeIn);
    const AllocationFaults::WayIn wayIn(AllocationFaults::Step::TakeIn, Path());
    if (takesInWhole) PlantedFaults::FireIfPlanted(FaultKind::TakeIn);
    if (PlantedFaults::IsPlanted(FaultKind::TakeIn)) {
      const StoreChanges::Watch watch(&ThrowOnceChangedBefore);
      TakeInOwn();
      takeIn();
      PlantedFaults::FireIfPlanted(FaultKind::TakeIn);
    } else {
      TakeInOwn();
      takeIn();
    }
  } catch (const std::exception& error) {
    if (takesInWhole) {
      // Nothing was changed, so the repeat that the retry brings may be taken in.
      takenIn = false;
      takeInStep = takeIn;
      FailToStore(error);
      return false;
    }
    showStep = {};
    Log::Error("Exception: {0}", error.what());
    ResultCodeErrorActionExecuteService().ExecuteFailedTakeIn(error);
    return false;
  }
  return true;
}

// The show is kept until it has run whole, so that the retry that its failure offers shows again.
void ServerRequestBase::RunShow() {
  showFailed = false;
  try {
    const StoreChanges::Closed readOnly;  // Even when the reply is delivered inside a writer's scope.
    PlantedFaults::FireIfPlanted(FaultKind::Show);
    showStep();
  } catch (const std::exception& error) {
    showFailed = true;
    Log::Error("Exception: {0}", error.what());
    return ResultCodeErrorActionExecuteService().ExecuteFailedSuccess(error, shared_from_this());
  }
  showStep = {};
}

void ServerRequestBase::ShowAgain() { RunShow(); }

// The reply has come, so whatever stops it from being read is told to the player, who would otherwise wait for ever.
void ServerRequestBase::FailToStore(const std::exception& error) {
  Log::Error("Exception: {0}", error.what());
  ResultCodeErrorActionExecuteService().ExecuteFailedSuccess(error, shared_from_this());
}

void ServerRequestBase::OnCommonErrorResponse(const CommonResponseDto& responseDto) {
  ResultCodeErrorActionExecuteService().Execute(responseDto, shared_from_this());
}

}  // namespace Vantle
