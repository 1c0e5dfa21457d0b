// The checkpoint that lets a battle outlive the process. It is written at the start, at each wave boundary and when
// a question is pending, never in the middle of a turn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/rules/current_battle.h"
#include "battle/rules/status/in_game_configuration.h"
#include "core/storage/in_game_suspend_data_file.h"
#include "core/storage/local_storage_data.h"
#include "domain/mission/mission_information.h"

namespace Vantle {

// An object reached from two places is read back as two; BattleSetup::Resume links them again.
struct InGameSuspendData : ILocalStorageData {
  static constexpr const char* TypeName = InGameSuspendDataFile::TypeName;
  static constexpr bool StartsAfreshWhenUnreadable = false;

  static bool Exists();
  // Null when there is no file, or one that does not hold a whole battle.
  static std::shared_ptr<InGameSuspendData> Load();
  static void Delete();

  // The way back from a failure inside a battle: the next battle scene resumes from this checkpoint, in place of the
  // file's, and only once.
  static void ResumeNextBattleFrom(std::shared_ptr<InGameSuspendData> checkpoint);
  // Whether the next battle resumes, and from what: the checkpoint set above, or else the file's.
  static bool ExistsForResume();
  static std::shared_ptr<InGameSuspendData> LoadForResume();

  // Takes everything from the battle, and the configuration and the selected mission from their stores.
  void SetData(const Battle& battle = RunningBattle());

  // The running battle's last checkpoint, also when the device refused it: a failure inside the battle goes back to
  // it. Null when no battle runs, or it has none (the first tutorial battle). Each call gives a copy of its own.
  static std::shared_ptr<InGameSuspendData> OfRunningBattle();
  // Keeps this checkpoint, which a battle is about to be resumed from, as that battle's last one.
  void KeepForRunningBattle() const;
  // The battle has left the screen: its checkpoint is no longer kept, written again or asked about.
  static void EndRunningBattle();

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

 private:
  bool IsWhole() const;
};

class SuspendDataSaveService {
 public:
  // Writes nothing during the first tutorial battle. A failure of the disk is logged and the battle goes on.
  void Save() const;
};

}  // namespace Vantle
