/*
 * Keeps the progress of a battle and the rules for moving it on. Wave and turn changes go through
 * methods because several counters must change together. The status itself lives in the battle,
 * where the repository reads and replaces it, and the C-Ball service fetches it from there at each
 * update.
 */
#include "battle/rules/status/in_game_status.h"

#include <algorithm>

#include "base/log.h"
#include "base/require.h"
#include "battle/rules/battle.h"

namespace Vantle {
// The area ID is read from the member, as the parameter has been moved from by then. This relies
// on MissionArea being declared before MissionAreaId.
InGameStatus::InGameStatus(std::shared_ptr<MissionAreaInformation> missionArea, int normalWaveNumber,
                           int totalWaveNumber, std::shared_ptr<WaveInformation> startWaveInformation)
    : MissionArea(std::move(missionArea)),
      MissionAreaId(Deref(MissionArea).AreaId),
      NormalWaveNumber(normalWaveNumber),
      TotalWaveNumber(totalWaveNumber),
      CurrentWave(std::move(startWaveInformation)) {}

int InGameStatus::WaveNumber() const { return Deref(CurrentWave).OrderNumber; }

// With a limit of 5 and 6 turns used, the result is -1.
int InGameStatus::RemainingWaveTurnCount() const { return Deref(CurrentWave).TurnCount - CurrentWaveTurnCount; }

// Counts are kept under the current wave's number, so a new wave starts afresh without a reset.
void InGameStatus::AddMoveCount(Attribute attribute) { ++moveBlockCounter[WaveNumber()][attribute]; }

int InGameStatus::GetMoveCount(Attribute attribute) const { return moveBlockCounter.Get(WaveNumber()).Get(attribute); }

void InGameStatus::AdvanceWave(Battle& battle) {
  // The next number comes from the old wave, so it must be read before CurrentWave is replaced.
  CurrentWave = WaveInformationRepository(battle).FindFromOrderNumber(WaveNumber() + 1);
  CBallRemainingTime = 0.0f;
  ++TurnCount;
  CurrentWaveTurnCount = 0;
  // Starts at 1 because it numbers the turn being played, whereas the counter above starts at 0
  // because it counts turns used.
  TotalWaveTurnCount = 1;
}

void InGameStatus::AdvanceWaveTurn() {
  ++CurrentWaveTurnCount;
  ++TotalWaveTurnCount;
}

void InGameStatus::Continue(int count) {
  Failed = false;
  CurrentWaveTurnCount = 0;
  // The count is the new total, not an increment. TurnCount and TotalWaveTurnCount run on, as only
  // the turns used against the limit are given back.
  ContinueCount = count;
  PendingContinueNonce.clear();
}

void InGameStatus::ReloadMissionAreaInformation() {
  if (!MissionArea) {
    Log::Error("MissionArea が null です");
    return;
  }
  // If the area is not in the store, the present copy is kept.
  if (auto stored = MissionAreaInformationRepository().Find(MissionArea->AreaId)) MissionArea = std::move(stored);
}

std::shared_ptr<InGameStatus> InGameStatusFactory::Create(std::shared_ptr<MissionAreaInformation> missionArea,
                                                          int normalWaveNumber, int totalWaveNumber,
                                                          std::shared_ptr<WaveInformation> startWaveInformation) const {
  return std::make_shared<InGameStatus>(std::move(missionArea), normalWaveNumber, totalWaveNumber,
                                        std::move(startWaveInformation));
}

void InGameStatusRepository::Set(std::shared_ptr<InGameStatus> status) { battle->Status = std::move(status); }

std::shared_ptr<InGameStatus> InGameStatusRepository::Status() const { return battle->Status; }

void InGameStatusRepository::Clear() { battle->Status = nullptr; }

bool InGameStatusSpecification::IsActiveCBall(const std::shared_ptr<InGameStatus>& status) const {
  return IsActiveCBall(Deref(status));
}

void CBallRemainingTimeUpdateService::Update() const {
  InGameStatus& status = Deref(InGameStatusRepository(*battle).Status());
  // Each call takes off one second and stops at 0, so 0.4 becomes 0 and the C-Ball ends.
  status.SetCBallRemainingTime(std::max(0.0f, status.CBallRemainingTime - 1.0f));
}

}  // namespace Vantle
