#pragma once

// The enumerations that the battle's flow, its presentation and the result screen share.

namespace Vantle {

enum class WaveType : int { None = 0, Nomal = 1, Emergency = 2 };

// The outcome of the check that ends every battle phase.
enum class WaveAdvanceStatus : int {
  None = 0,     // Play goes on.
  Advance = 1,  // The wave is cleared and another follows.
  Compete = 2,  // The mission is complete.
  Failed = 3,
  ConfirmEmergencyWave = 4,
  TurnEnd = 5,
};

// The moments at which the battle's navigator speaks.
enum class NavigationTimingType : int {
  None = 0,
  Wave1Start = 1,
  BossWaveStart = 2,
  EmergencyWaveStart = 3,
  WaveClear = 4,
  WarningTurnPenalty = 5,
  WarningHitpoint = 6,
  GetCBall = 7,
  GetDropItem = 8,
  PlayerAttackCritical = 9,
  EnemyAttackCritical = 10,
  EnemyAttackMiss = 11,
};

enum class ResultEvaluationRewardStatus : int { None = 0, NotAchieved = 1, Received = 2, AlreadyReceived = 3 };

}  // namespace Vantle
