#include "battle/flow/checkpoint/in_game_suspend_data.h"

#include <exception>

#include "base/files.h"
#include "base/log.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/storage/local_storage.h"
#include "domain/player/player.h"

namespace Vantle {
namespace {

constexpr int CheckpointVersion = 1;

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
  InGameSuspendData data;
  data.Initialize();
  data.SetData();
  try {
    LocalStorage::SaveToFile(data);
  } catch (const FileError& error) {
    Log::Error("The battle checkpoint was not written: {0}", error.what());
  }
}

}  // namespace Vantle
