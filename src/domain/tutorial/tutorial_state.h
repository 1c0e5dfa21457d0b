// Where the player stands in the tutorial: the server's record, its script and the step within it. Every instance
// sees the same state. It draws nothing and sends nothing; the tutorial manager adds both.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/wire/user_records.h"
#include "domain/tutorial/tutorial_script_data.h"

namespace Vantle {

class TutorialState {
 public:
  // In script order; nothing while no script is loaded.
  using ScriptParams = std::optional<std::vector<TutorialScriptParam>>;

  static constexpr const char* FILE_PATH = "Tutorial/tutorial{0:D6}_data";

  // Nothing before the login and once the tutorial is over.
  std::optional<UserTutorialDto> UserTutorial() const;
  // Also loads the script of that tutorial, if the master table knows it.
  void SetUserTutorial(const std::optional<UserTutorialDto>& dto) const;
  bool IsCurrentTutorial(int tutorialId) const;

  // Loading returns to step 1. A script that does not exist leaves none loaded.
  void LoadScriptData(int scriptId) const;
  void SetScriptData(std::optional<TutorialScriptData> script) const;
  // Loads a script only if this device has not been shown it.
  void LoadAdditionScriptData(int scriptId) const;
  void ClearScriptData() const;

  // The marks of the scripts that are shown once a device, by script id. 0 until seen.
  int GetKeyValue(int key) const;
  void SetKeyValue(int key, int value) const;

  int CurrentStep() const;
  void ChangeStep(int step) const;

  // The user character id of the chosen starting member, or 0.
  int CharacterId() const;
  void SetCharacterId(int characterId) const;

  ScriptParams GetScriptParamList(std::string_view sceneName, PlayTiming timing, bool checkStep) const;
  ScriptParams GetInGameScriptParamList(PlayTiming timing, int wave, int turn, bool checkStep) const;
  // The attributes that the script wants for the next blocks, whatever the current step.
  std::optional<std::vector<float>> GetAddBlocks(int wave, int turn, bool updateStep) const;
  // Every entry of the battle that fixes the next blocks, in script order; for a battle to read when it is set up.
  std::vector<TutorialScriptParam> GetAllAddBlocks() const;
};

}  // namespace Vantle
