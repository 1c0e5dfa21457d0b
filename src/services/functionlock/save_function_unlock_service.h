// Tells the server that the player has seen a function's announcement, so that the home page stops pointing at it.
#pragma once

#include <memory>

#include "base/handler.h"

namespace Vantle {

struct SaveFunctionUnlockResponseDto;

class SaveFunctionUnlockService : public std::enable_shared_from_this<SaveFunctionUnlockService> {
 public:
  // The Id of the FunctionLockInformation, not its FunctionId.
  void Save(int id);

  // Called once, on the first success, and cleared: a second Save needs a new one.
  Handler<void()> OnSuccessHandler;

 private:
  // The take-in: the unlocked function's record.
  static void OnComplete(int id, const SaveFunctionUnlockResponseDto& reply);
};

}  // namespace Vantle
