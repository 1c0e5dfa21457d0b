#pragma once

#include <cstdint>

namespace Vantle {

// The stamina spent on missions, which comes back by itself as time passes. Times are Unix seconds.
class ActionPoint {
 public:
  int Max = 0;    // Where recovery by time stops.
  int Value = 0;  // Items and diamonds take it beyond Max.

  ActionPoint() = default;
  ActionPoint(int max, int value, std::int64_t lastRecoveryTime);

  // Credits the points that have come back since the last one did. Call it before reading Value.
  void UpdateElapsedTimeRecovery();

  // Takes over the server's state and brings it up to date.
  void SetValue(int value, std::int64_t lastRecoveryTime);
  void AddValue(int value, std::int64_t lastRecoveryTime);
  void SetCurrentActionPoint(int stamina) { Value = stamina; }
  void SetMaxActionPoint(int maxActionPoint) { Max = maxActionPoint; }

  // True at the most that anyone can hold, which is far above Max.
  bool IsMax() const;
  // Seconds until the next point as of the last update; 0 when full.
  int RecoveryNextRemainingTime() const { return recoveryNextRemainingTime; }
  // A copy that is up to date.
  ActionPoint Clone() const { return {Max, Value, recoveredLastTime}; }

 private:
  void Assign(int value, std::int64_t lastRecoveryTime);

  std::int64_t recoveredLastTime = 0;
  int recoveryNextRemainingTime = 0;
};

}  // namespace Vantle
