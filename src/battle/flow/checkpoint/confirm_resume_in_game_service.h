// The title's question whether to go on with the battle in the checkpoint.
#pragma once

#include <memory>

#include "base/handler.h"

namespace Vantle {

class ConfirmResumeInGameService : public std::enable_shared_from_this<ConfirmResumeInGameService> {
 public:
  enum class Result : int { None = 0, Exist = 1, NotFound = 2, LoadFailed = 3, Delete = 4 };

  // First asks the server again for the clear of a battle whose result the game never showed, and for the battle of
  // an area start whose reply it never took in.
  void Start();

  // True to resume. With false the checkpoint has been deleted.
  Handler<void(bool)> OnComplete;

 private:
  void RecoverAreaStart();
  void Ask();
  static Result Classify(bool serverWantsItDeleted);
  void AskToResume();
  void AskToDiscard();
  void Resume();
  void Discard();
};

}  // namespace Vantle
