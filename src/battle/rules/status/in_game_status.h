// Where the running battle stands: wave, turn, and whether it is won, lost or waiting for an answer.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/rules/status/turn_bonus_result_data.h"
#include "battle/rules/status/wave_information.h"
#include "domain/mission/mission_area_information.h"

namespace Vantle {

class InGameStatus {
 public:
  InGameStatus() = default;
  InGameStatus(std::shared_ptr<MissionAreaInformation> missionArea, int normalWaveNumber, int totalWaveNumber,
               std::shared_ptr<WaveInformation> startWaveInformation);

  int WaveNumber() const;
  // The denominator of the wave display, which keeps emergency waves secret until they are joined.
  int LastWaveNumber() const { return JoinEmergencyWave ? TotalWaveNumber : NormalWaveNumber; }
  // Goes on below 0.
  int RemainingWaveTurnCount() const;

  // The steps made onto blocks of an attribute in the current wave.
  void AddMoveCount(Attribute attribute);
  int GetMoveCount(Attribute attribute) const;

  // To the next of the battle's waves.
  void AdvanceWave(Battle& battle);
  void AdvanceTurn() { ++TurnCount; }
  void AdvanceWaveTurn();
  void SetCBallRemainingTime(float seconds) { CBallRemainingTime = seconds; }
  void SetTurnBonusResult(std::shared_ptr<Vantle::TurnBonusResultData> result) {
    TurnBonusResultData = std::move(result);
  }

  void MissionFailed() { Failed = true; }
  void Continue(int count);
  void SetContinueCount(int count) { ContinueCount = count; }
  void Complete() { Completed = true; }

  bool ExistEmergencyWave() const { return NormalWaveNumber < TotalWaveNumber; }
  void NextEmergencyWave() { ConfirmEmergencyWave = true; }
  void AcceptEmergencyWave() { JoinEmergencyWave = true; }

  // Swaps a detached copy of the area, as a checkpoint or an earlier login left it, for the stored record.
  void ReloadMissionAreaInformation();

  std::shared_ptr<MissionAreaInformation> MissionArea;
  int MissionAreaId = 0;
  int NormalWaveNumber = 0;
  int TotalWaveNumber = 0;
  int TurnCount = 1;             // Over the whole battle; a wave change counts as a turn.
  int CurrentWaveTurnCount = 0;  // Turns used against the wave's limit; a continue gives them back.
  int TotalWaveTurnCount = 1;    // The number of the turn within the wave.
  float CBallRemainingTime = 0.0f;
  std::shared_ptr<WaveInformation> CurrentWave;
  bool Failed = false;  // The continue question is open.
  int ContinueCount = 0;
  // Of a continue that was sent and not yet answered: the resumed battle sends it again under this nonce, and a
  // server that has booked it answers with the continue it booked.
  std::string PendingContinueNonce;
  bool Completed = false;
  bool ConfirmEmergencyWave = false;  // The emergency-wave question has been raised.
  bool JoinEmergencyWave = false;
  std::shared_ptr<Vantle::TurnBonusResultData> TurnBonusResultData;  // Of the last wave change.
  VANTLE_FIELDS(MissionArea, MissionAreaId, NormalWaveNumber, TotalWaveNumber, TurnCount, CurrentWaveTurnCount,
                TotalWaveTurnCount, CBallRemainingTime, CurrentWave, Failed, ContinueCount, PendingContinueNonce,
                Completed, ConfirmEmergencyWave, JoinEmergencyWave, moveBlockCounter, TurnBonusResultData)

 private:
  OrderedMap<int, OrderedMap<Attribute, int>> moveBlockCounter;  // By wave number.
};

class InGameStatusFactory {
 public:
  std::shared_ptr<InGameStatus> Create(std::shared_ptr<MissionAreaInformation> missionArea, int normalWaveNumber,
                                       int totalWaveNumber,
                                       std::shared_ptr<WaveInformation> startWaveInformation) const;
};

class InGameStatusRepository {
 public:
  explicit InGameStatusRepository(Battle& battle) : battle(&battle) {}

  void Set(std::shared_ptr<InGameStatus> status);
  std::shared_ptr<InGameStatus> Status() const;
  void Clear();

 private:
  Battle* battle;
};

class InGameStatusSpecification {
 public:
  // While a C-Ball lasts, a route may cross blocks of any attribute.
  bool IsActiveCBall(const std::shared_ptr<InGameStatus>& status) const;
  bool IsActiveCBall(const InGameStatus& status) const { return status.CBallRemainingTime > 0.0f; }
};

class CBallRemainingTimeUpdateService {
 public:
  explicit CBallRemainingTimeUpdateService(Battle& battle) : battle(&battle) {}

  void Update() const;

 private:
  Battle* battle;
};

}  // namespace Vantle
