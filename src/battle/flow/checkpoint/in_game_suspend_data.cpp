#include "battle/flow/checkpoint/in_game_suspend_data.h"

#include <exception>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/constants/game_string.h"
#include "core/storage/local_storage.h"
#include "core/storage/message_pack_util.h"
#include "domain/player/player.h"
#include "net/errors/error_ui.h"

namespace Vantle {
namespace {

constexpr int CheckpointVersion = 1;

// The battle goes on whatever the device does: the player is only told that a restart would lose it, and may write
// the same checkpoint again once the device has room, or play on without it. A battle that has ended since, or another
// one, is not written over: the checkpoint is kept as it was when the wave began, and only while its battle runs.
void Write(const std::shared_ptr<const InGameSuspendData>& data, const std::weak_ptr<const InGameStatus>& battle) {
  if (battle.expired() || battle.lock() != InGameStatusRepository().Status()) return;
  try {
    LocalStorage::SaveToFile(*data);
  } catch (const FileError& error) {
    Log::Error("The battle checkpoint was not written: {0}", error.what());
    const auto snapshot = MessagePackUtil::Unpack<InGameSuspendData>(MessagePackUtil::Pack(*data));
    ErrorUi::Get().OpenConfirmPopup(
        error.IsFull() ? GameString::CheckpointStorageFullMessage : GameString::CheckpointStorageUnwritableMessage,
        [snapshot, battle] { Write(snapshot, battle); }, nullptr);
  }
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

void InGameSuspendData::SetData() {
  const CurrentBattle battle;
  DataVersion = CheckpointVersion;
  InGameStatus = battle.Status;
  InGameStatistics = battle.Statistics;
  InGameEntryTeam = battle.Team;
  InGameNonPlayerCharacterList = InGameNonPlayerCharacterRepository().All();
  InGameEnemyCharacterList = InGameEnemyCharacterRepository().All();
  PuzzleBoard = battle.Board;
  PuzzleField = battle.Field;
  WaveInformationList = WaveInformationRepository().All();
  InGameConfiguration = InGameConfigurationRepository().Configuration();
  SelectedMission = SelectMissionInformationRepository::SelectedMission();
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
  auto data = std::make_shared<InGameSuspendData>();
  data->Initialize();
  data->SetData();
  Write(data, data->InGameStatus);
}

}  // namespace Vantle
