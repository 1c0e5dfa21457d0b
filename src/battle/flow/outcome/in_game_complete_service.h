// Forgets the battle, whether it was won, lost or left.
#pragma once

#include <memory>

#include "battle/flow/battle_session.h"

namespace Vantle {

class InGameCompleteService {
 public:
  // `holder` is the page's hold on the session: the battle scene's, or the result page's once it has taken it over.
  explicit InGameCompleteService(std::shared_ptr<BattleSession>& holder) : holder(holder) {}

  // Drops the session, and with it the battle, its navigation messages and its running checkpoint; the configuration
  // stays, and so does the checkpoint file. A battle that another page still holds ends when that one drops it too.
  // Harmless when the session is gone already.
  void Complete() const { holder = nullptr; }

 private:
  std::shared_ptr<BattleSession>& holder;
};

}  // namespace Vantle
