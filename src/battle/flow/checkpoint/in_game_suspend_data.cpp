#include "battle/flow/checkpoint/in_game_suspend_data.h"

#include <exception>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/storage/local_storage.h"
#include "core/storage/message_pack_util.h"
#include "core/texts/failure_words.h"
#include "domain/player/player.h"
#include "net/errors/error_ui.h"
#include "ui/popups/confirm_popup.h"

namespace Vantle {
namespace {

constexpr int CheckpointVersion = 1;

// Only the battle's latest checkpoint, and only while that battle runs: the question goes with its battle.
void WriteAgain(const std::shared_ptr<RunningCheckpoint>& running);

// The battle goes on whatever the device does: the player is only told that a restart would lose it, and may write
// the checkpoint again once the device has room, or play on without it.
void Write(const std::shared_ptr<RunningCheckpoint>& running, const InGameSuspendData& checkpoint) {
  running->isAskingToWrite = false;
  try {
    LocalStorage::SaveToFile(checkpoint);
  } catch (const FileError& error) {
    Log::Error("The battle checkpoint was not written: {0}", error.what());
    running->isAskingToWrite = true;
    ErrorUi::Get().OpenConfirmPopup(
        FailureWords(CauseOf(error), WayOn::WriteAgain), [weak = std::weak_ptr(running)] { WriteAgain(weak.lock()); },
        [weak = std::weak_ptr(running)] {
          if (const auto kept = weak.lock()) kept->isAskingToWrite = false;
        });
  }
}

void WriteAgain(const std::shared_ptr<RunningCheckpoint>& running) {
  if (running && !running->packed.empty()) Write(running, *MessagePackUtil::Unpack<InGameSuspendData>(running->packed));
}

}  // namespace

bool InGameSuspendData::Exists() { return LocalStorage::ExistsFile<InGameSuspendData>(); }

std::shared_ptr<InGameSuspendData> InGameSuspendData::Load() {
  if (!Exists()) return nullptr;  // Reading would create an empty one.
  try {
    auto data = LocalStorage::LoadFromFile<InGameSuspendData>();
    return data && data->IsWhole() ? data : nullptr;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

void InGameSuspendData::Delete() { LocalStorage::DeleteFile<InGameSuspendData>(); }

std::shared_ptr<InGameSuspendData> InGameSuspendData::OfRunningBattle(const BattleSession& session) {
  if (session.Checkpoint->packed.empty()) return nullptr;
  return MessagePackUtil::Unpack<InGameSuspendData>(session.Checkpoint->packed);
}

void InGameSuspendData::KeepForRunningBattle(BattleSession& session) const {
  *session.Checkpoint = {.packed = MessagePackUtil::Pack(*this), .isAskingToWrite = false};
}

void InGameSuspendData::EndRunningBattle(BattleSession& session) {
  const bool wasAsking = std::exchange(*session.Checkpoint, {}).isAskingToWrite;
  if (!wasAsking) return;
  if (const auto popup = ConfirmPopup::GetInstance(); popup && popup->IsOpen()) popup->Hide();
}

void InGameSuspendData::SetData(const Battle& battle, std::optional<float> cBallTimeToBring) {
  DataVersion = CheckpointVersion;
  InGameStatus = battle.Status;
  // Between inputs the battle has not yet been brought the C-Ball's time that the timer holds. A checkpoint written
  // then (a failed mission's, once the timer has stopped) holds that time, as the next input would bring it: a battle
  // resumed with the time that the rules last saw would go on in C-Ball time with no timer to end it.
  if (cBallTimeToBring && battle.Status) {
    InGameStatus = std::make_shared<Vantle::InGameStatus>(*battle.Status);
    InGameStatus->SetCBallRemainingTime(*cBallTimeToBring);
  }
  InGameStatistics = battle.Statistics;
  InGameEntryTeam = battle.Team;
  InGameNonPlayerCharacterList = battle.NonPlayerCharacters;
  InGameEnemyCharacterList = battle.Enemies;
  PuzzleBoard = battle.Board;
  PuzzleField = battle.Field;
  WaveInformationList = battle.Waves;
  InGameConfiguration = InGameConfigurationRepository().Configuration();
  SelectedMission = SelectMissionInformationRepository::SelectedMission();
  RandomState = static_cast<std::int64_t>(battle.Random.State());
}

bool InGameSuspendData::IsWhole() const {
  return InGameStatus && InGameStatus->MissionArea && InGameStatus->CurrentWave && InGameStatistics &&
         InGameEntryTeam && PuzzleBoard && PuzzleField && PuzzleField->PlayerCharacter && InGameConfiguration;
}

void SuspendDataSaveService::Save() const {
  Log::Info("SuspendDataSaveSerive.Save()");
  if (!PlayerRepository::LoggedInPlayer().RegistrationEndFlag) {
    Log::Info("Tutorial Not End");
    return;
  }
  InGameSuspendData data;
  data.Initialize();
  data.SetData(session->Battle, session->CBallTimeToBring);
  data.KeepForRunningBattle(*session);
  Write(session->Checkpoint, data);
}

}  // namespace Vantle
