/*
 * Keeps the tutorial's progress in one static store, which is why const methods can change it. A
 * new server record leads through the master table to a script id, then to the script's text in
 * the storage, and a decoded script starts at step 1. The queries pick entries from that script by
 * scene and timing or command, and the battle ones also by wave and turn.
 */
#include "domain/tutorial/tutorial_state.h"

#include "base/codec/json.h"
#include "base/format.h"
#include "base/static_store.h"
#include "base/store_changes.h"
#include "data/master/player_repositories.h"
#include "domain/tutorial/tutorial_storage.h"

namespace Vantle {
namespace {

constexpr std::string_view BattleSceneName = "InGameScene";

struct TutorialStore {
  std::optional<UserTutorialDto> userTutorial;
  std::optional<TutorialScriptData> script;
  int step = 0;
  int characterId = 0;
};

StaticStore<TutorialStore> tutorial;

std::string SeenKey(int scriptId) { return Format("tutorial{0}", scriptId); }

}  // namespace

std::optional<UserTutorialDto> TutorialState::UserTutorial() const { return tutorial->userTutorial; }

// The server's record, so it is the player's state; the script and its step are the pages' own progress.
void TutorialState::SetUserTutorial(const std::optional<UserTutorialDto>& dto) const {
  StoreChanges::Note();
  tutorial->userTutorial = dto;
  // An empty record returns with the loaded script and step untouched, and so does a tutorial id
  // without a master row.
  if (!dto) return;
  if (const auto row = MasterTutorialRepository().Find(dto->tutorialId)) LoadScriptData(row->scriptId);
}

bool TutorialState::IsCurrentTutorial(int tutorialId) const {
  return tutorial->userTutorial && tutorial->userTutorial->tutorialId == tutorialId;
}

void TutorialState::LoadScriptData(int scriptId) const {
  const auto text = TutorialStorage::Get().ScriptText(Format(FILE_PATH, scriptId));
  // The id is padded to six digits: 12 gives "Tutorial/tutorial000012_data". A missing text still
  // goes through SetScriptData, so the previous script does not linger.
  SetScriptData(text ? FromJson<std::optional<TutorialScriptData>>(*text) : std::nullopt);
}

void TutorialState::SetScriptData(std::optional<TutorialScriptData> script) const {
  tutorial->script = std::move(script);
  ChangeStep(1);
}

void TutorialState::LoadAdditionScriptData(int scriptId) const {
  // Loading sets no mark. Until SetKeyValue stores a number other than 0, another call loads the
  // script again and returns to step 1.
  if (GetKeyValue(scriptId) == 0) LoadScriptData(scriptId);
}

// The step stays as it is; only loading or ChangeStep moves it.
void TutorialState::ClearScriptData() const { tutorial->script.reset(); }

int TutorialState::GetKeyValue(int key) const { return TutorialStorage::Get().Mark(SeenKey(key)); }

void TutorialState::SetKeyValue(int key, int value) const { TutorialStorage::Get().SetMark(SeenKey(key), value); }

int TutorialState::CurrentStep() const { return tutorial->step; }

void TutorialState::ChangeStep(int step) const { tutorial->step = step; }

int TutorialState::CharacterId() const { return tutorial->characterId; }

void TutorialState::SetCharacterId(int characterId) const { tutorial->characterId = characterId; }

TutorialState::ScriptParams TutorialState::GetScriptParamList(std::string_view sceneName, PlayTiming timing,
                                                              bool checkStep) const {
  // Without a script the result is empty as an optional; a loaded script with no match gives an
  // empty list instead, so callers can tell the two apart.
  if (!tutorial->script) return std::nullopt;
  std::vector<TutorialScriptParam> found;
  for (const TutorialScriptParam& entry : tutorial->script->List) {
    if (entry.Scene == sceneName && entry.Timing == timing && (!checkStep || entry.Step == tutorial->step)) {
      found.push_back(entry);
    }
  }
  return found;
}

TutorialState::ScriptParams TutorialState::GetInGameScriptParamList(PlayTiming timing, int wave, int turn,
                                                                    bool checkStep) const {
  // By the time a turn has ended the counter has moved on, while the script still names the turn that ended.
  const int scriptTurn = timing == PlayTiming::InGameTurnEndEnd ? turn - 1 : turn;
  // For InGameTurnEndEnd with turn 3, the entries kept below are those of turn 2.
  ScriptParams found = GetScriptParamList(BattleSceneName, timing, checkStep);
  if (found) {
    std::erase_if(*found,
                  [=](const TutorialScriptParam& entry) { return entry.Wave != wave || entry.Turn != scriptTurn; });
  }
  return found;
}

std::optional<std::vector<float>> TutorialState::GetAddBlocks(int wave, int turn, bool updateStep) const {
  for (const TutorialScriptParam& entry : GetAllAddBlocks()) {
    if (entry.Wave != wave || entry.Turn != turn) continue;
    // The first match in script order decides. With updateStep false this is a mere look ahead
    // that leaves the step alone.
    if (updateStep) ChangeStep(entry.NextStep);
    return entry.ValueList;
  }
  return std::nullopt;
}

std::vector<TutorialScriptParam> TutorialState::GetAllAddBlocks() const {
  std::vector<TutorialScriptParam> found;
  if (!tutorial->script) return found;
  for (const TutorialScriptParam& entry : tutorial->script->List) {
    // Neither timing nor step is compared, so blocks of later steps are found too.
    if (entry.Scene == BattleSceneName && entry.Command == TutorialScriptParam::CommandType::AddBlock)
      found.push_back(entry);
  }
  return found;
}

}  // namespace Vantle
