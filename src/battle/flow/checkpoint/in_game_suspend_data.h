// The checkpoint that lets a battle outlive the process. It is written at the start, at each wave boundary and when
// a question is pending, never in the middle of a turn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/rules/current_battle.h"
#include "battle/rules/status/in_game_configuration.h"
#include "core/storage/in_game_suspend_data_file.h"
#include "core/storage/local_storage_data.h"
#include "domain/mission/mission_information.h"

namespace Vantle {

struct BattleSession;

// An object reached from two places is read back as two; BattleSetup::Resume links them again.
struct InGameSuspendData : ILocalStorageData {
  static constexpr const char* TypeName = InGameSuspendDataFile::TypeName;
  static constexpr bool StartsAfreshWhenUnreadable = false;

  static bool Exists();
  // Null when there is no file, or one that does not hold a whole battle.
  static std::shared_ptr<InGameSuspendData> Load();
  static void Delete();

  // Takes everything from the battle, and the configuration and the selected mission from their stores.
  // `cBallTimeToBring` is the time on the screen's timer that no command has brought to the battle yet.
  void SetData(const Battle& battle, std::optional<float> cBallTimeToBring = std::nullopt);

  // The session's last checkpoint, also when the device refused it: a failure inside the battle goes back to it. Null
  // when the battle has none (the first tutorial battle) or has left the screen. Each call gives a copy of its own.
  static std::shared_ptr<InGameSuspendData> OfRunningBattle(const BattleSession& session);
  // Keeps this checkpoint, which the session's battle is about to be resumed from, as that battle's last one.
  void KeepForRunningBattle(BattleSession& session) const;
  // The battle has left the screen: its checkpoint is no longer kept, written again or asked about.
  static void EndRunningBattle(BattleSession& session);

  int DataVersion = 0;
  std::shared_ptr<Vantle::InGameStatus> InGameStatus;
  std::shared_ptr<Vantle::InGameStatistics> InGameStatistics;
  std::shared_ptr<Vantle::InGameEntryTeam> InGameEntryTeam;
  CharacterList InGameNonPlayerCharacterList;
  CharacterList InGameEnemyCharacterList;
  BoardPtr PuzzleBoard;
  FieldPtr PuzzleField;
  WaveList WaveInformationList;
  std::shared_ptr<Vantle::InGameConfiguration> InGameConfiguration;
  std::shared_ptr<MissionInformation> SelectedMission;
  // The bits of the battle's generator. A checkpoint written without them resumes with the process's generator.
  std::optional<std::int64_t> RandomState;
  VANTLE_FIELDS(DataVersion, InGameStatus, InGameStatistics, InGameEntryTeam, InGameNonPlayerCharacterList,
                InGameEnemyCharacterList, PuzzleBoard, PuzzleField, WaveInformationList, InGameConfiguration,
                SelectedMission, RandomState)

  // Whether it holds a battle that can be resumed: what Load checks of the file's.
  bool IsWhole() const;
};

// The last checkpoint of a running battle, packed as it was taken, and whether the player is being asked to write it
// again.
struct RunningCheckpoint {
  std::string packed;
  bool isAskingToWrite = false;
};

class SuspendDataSaveService {
 public:
  explicit SuspendDataSaveService(BattleSession& session) : session(&session) {}

  // Writes nothing during the first tutorial battle. A failure of the disk is logged and the battle goes on.
  void Save() const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
