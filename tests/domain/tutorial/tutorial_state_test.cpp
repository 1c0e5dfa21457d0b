/*
 * Runs the tutorial state against scripts and marks held in memory. A user record leads through
 * its master row to a script id, the script's text is loaded from storage, and entries are then
 * picked by scene, timing, wave, turn and step. The state object is const even while steps change,
 * because what it tracks lies in static stores. Storage therefore has to be installed before a
 * script is loaded, and again after a reset.
 */
#include "domain/tutorial/tutorial_state.h"

#include <gtest/gtest.h>

#include <map>

#include "base/static_store.h"
#include "data/master/player_repositories.h"
#include "domain/tutorial/tutorial_storage.h"

namespace Vantle {
namespace {

// Scripts and marks in memory, which outlive a reset of the static stores as files would.
struct StoredTutorial final : TutorialStorage {
  std::optional<std::string> ScriptText(const std::string& path) override {
    const auto script = scripts.find(path);
    return script == scripts.end() ? std::nullopt : std::optional(script->second);
  }
  // Indexing the map creates a missing key with 0, so a script that was not marked reads as
  // unseen.
  int Mark(const std::string& key) override { return marks[key]; }
  void SetMark(const std::string& key, int value) override { marks[key] = value; }

  std::map<std::string, std::string> scripts;
  std::map<std::string, int> marks;
};

class Tutorial : public testing::Test {
 protected:
  Tutorial() {
    // The script id is padded to six digits in the path. Script 8 gets no text, which gives the
    // tests a master row that leads nowhere.
    storage->scripts["Tutorial/tutorial000007_data"] = R"({"TutorialId": 7, "List": [
        {"Id": 1, "Step": 1, "Scene": "HomeScene", "Timing": 1, "Command": 3},
        {"Id": 2, "Step": 2, "Scene": "HomeScene", "Timing": 1, "Command": 5},
        {"Id": 3, "Step": 1, "Scene": "InGameScene", "Timing": 13, "Wave": 2, "Turn": 4},
        {"Id": 4, "Step": 8, "NextStep": 9, "Scene": "InGameScene", "Command": 15, "Wave": 2, "ValueList": [1, 2]},
        {"Id": 5, "Step": 1, "Scene": "InGameScene", "Command": 15, "Wave": 2, "ValueList": [3]}]})";
    TutorialStorage::Install(storage);
    MasterTutorialRepository().AddAll({{.id = 1, .scriptId = 7}, {.id = 2, .scriptId = 8}});
  }

  static std::vector<int> Ids(const TutorialState::ScriptParams& entries) {
    std::vector<int> ids;
    // value() throws when there is no list, so a missing list cannot pass for an empty one.
    for (const TutorialScriptParam& entry : entries.value()) ids.push_back(entry.Id);
    return ids;
  }

  const std::shared_ptr<StoredTutorial> storage = std::make_shared<StoredTutorial>();
  const TutorialState state{};
};

TEST_F(Tutorial, TheRecordChoosesTheScript) {
  EXPECT_FALSE(state.IsCurrentTutorial(0));
  state.SetUserTutorial(UserTutorialDto{.tutorialId = 1});
  EXPECT_EQ(Ids(state.GetScriptParamList("HomeScene", PlayTiming::SceneStart, true)), std::vector{1});
  EXPECT_EQ(Ids(state.GetScriptParamList("HomeScene", PlayTiming::SceneStart, false)), (std::vector{1, 2}));

  state.ChangeStep(2);
  // Tutorial 99 has no master row. It becomes the current tutorial, but the loaded script and step
  // 2 stay, so entry 2 is found.
  state.SetUserTutorial(UserTutorialDto{.tutorialId = 99});
  EXPECT_TRUE(state.IsCurrentTutorial(99));
  EXPECT_EQ(Ids(state.GetScriptParamList("HomeScene", PlayTiming::SceneStart, true)), std::vector{2});

  state.SetUserTutorial(UserTutorialDto{.tutorialId = 2});
  EXPECT_FALSE(state.GetScriptParamList("HomeScene", PlayTiming::SceneStart, false));
}

TEST_F(Tutorial, BattleEntriesAreFoundByWaveAndTurn) {
  state.LoadScriptData(7);
  // The turn asked for is one past the entry's: turn 5 finds the entry with Turn 4, and turn 4
  // finds none.
  EXPECT_EQ(Ids(state.GetInGameScriptParamList(PlayTiming::InGameTurnEndEnd, 2, 5, true)), std::vector{3});
  EXPECT_TRUE(Ids(state.GetInGameScriptParamList(PlayTiming::InGameTurnEndEnd, 2, 4, true)).empty());
  EXPECT_FALSE(state.GetAddBlocks(1, 0, true));
  // Entry 4 is found although its step is 8 and the current one is 1; entry 5 fits the wave too,
  // but the first match wins. Only the call with true moves on to NextStep, 9.
  EXPECT_EQ(state.GetAddBlocks(2, 0, false), (std::vector{1.0f, 2.0f}));
  EXPECT_EQ(state.CurrentStep(), 1);
  state.GetAddBlocks(2, 0, true);
  EXPECT_EQ(state.CurrentStep(), 9);
}

TEST_F(Tutorial, AOneOffScriptLoadsOnlyUntilItIsMarkedAsSeen) {
  state.LoadAdditionScriptData(7);
  EXPECT_TRUE(state.GetAddBlocks(2, 0, false));
  state.SetKeyValue(7, 1);
  // The reset clears the script loaded above, which would otherwise still answer. The mark
  // survives in the fixture's storage.
  ResetStaticStores();
  TutorialStorage::Install(storage);
  state.LoadAdditionScriptData(7);
  EXPECT_FALSE(state.GetAddBlocks(2, 0, false));
}

}  // namespace
}  // namespace Vantle
