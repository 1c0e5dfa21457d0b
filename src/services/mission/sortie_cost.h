// What a sortie spends on this side: the key items of a locked event area and one of the day's event challenges.
// It is held until the server has accepted the area start, so that a start that is refused, or given up after a
// timeout, leaves both counts as they were; the server keeps its own and spends them only on a start that it accepts.
#pragma once

#include <optional>

#include "base/static_store.h"

namespace Vantle {

struct SortieCost {
  int KeyItemId = 0;
  int KeyAmount = 0;
  bool DailyChallenge = false;

  bool operator==(const SortieCost&) const = default;
};

class PendingSortieCost {
 public:
  // Replaces what an earlier sortie left. A sortie that spends nothing reserves the empty cost.
  static void Reserve(const SortieCost& cost);
  // The start was accepted: takes the keys off the held stack and counts the challenge, once.
  static void Settle();
  // The start did not happen.
  static void Drop();

 private:
  inline static StaticStore<std::optional<SortieCost>> pending;
};

}  // namespace Vantle
