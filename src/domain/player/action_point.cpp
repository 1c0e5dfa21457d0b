#include "domain/player/action_point.h"

#include <algorithm>

#include "base/store_changes.h"
#include "core/constants/game_constant.h"
#include "core/util/time_utility.h"

namespace Vantle {

// A new value is no change to a store: only SetValue is noted.
ActionPoint::ActionPoint(int max, int value, std::int64_t lastRecoveryTime) : Max(max) {
  Assign(value, lastRecoveryTime);
}

void ActionPoint::UpdateElapsedTimeRecovery() {
  constexpr int interval = GameConstant::STAMINA_RECOVERY_INTERVAL_SECOND;
  recoveryNextRemainingTime = 0;
  const std::int64_t now = TimeUtility::NowUnitxTime();
  // Full points hold no recovery under way: the clock stays at now, as the server keeps it, so that points spent
  // later come back from the moment they were spent and not all at once.
  if (Value >= Max) {
    recoveredLastTime = now;
    return;
  }

  // Negative while the device's clock is behind the server's.
  const std::int64_t elapsed = now - recoveredLastTime;
  const std::int64_t points = std::clamp<std::int64_t>(elapsed / interval, 0, std::int64_t{Max} - Value);
  Value = static_cast<int>(Value + points);
  // By whole intervals only, so that the part of an interval already run carries over.
  recoveredLastTime += points * interval;
  if (Value < Max) recoveryNextRemainingTime = interval - static_cast<int>(elapsed % interval);
}

void ActionPoint::SetValue(int value, std::int64_t lastRecoveryTime) {
  StoreChanges::Note();
  Assign(value, lastRecoveryTime);
}

void ActionPoint::Assign(int value, std::int64_t lastRecoveryTime) {
  Value = value;
  recoveredLastTime = lastRecoveryTime;
  UpdateElapsedTimeRecovery();
}

void ActionPoint::AddValue(int value, std::int64_t lastRecoveryTime) {
  StoreChanges::Note();
  recoveredLastTime = lastRecoveryTime;
  Value = static_cast<int>(std::min<std::int64_t>(std::int64_t{Value} + value, GameConstant::USER_STAMINA_MAX_COUNT));
}

bool ActionPoint::IsMax() const { return Value >= GameConstant::USER_STAMINA_MAX_COUNT; }

}  // namespace Vantle
