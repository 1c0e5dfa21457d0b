// Set when a battle is lost or given up. The home screen takes it and offers ways to get stronger, once.
#pragma once

#include <utility>

#include "base/static_store.h"

namespace Vantle {

class GameOverFlag {
 public:
  static bool Get() { return *flag; }
  static void Set(bool value) { *flag = value; }
  // Answers the flag and clears it.
  static bool Take() { return std::exchange(*flag, false); }

 private:
  inline static StaticStore<bool> flag;
};

}  // namespace Vantle
