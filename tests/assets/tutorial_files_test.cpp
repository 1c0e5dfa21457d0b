/*
 * Checks that a tutorial's script is read from a file under the resource root, found by its
 * six-digit id, and that its marks are kept in storage.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/static_store.h"
#include "domain/tutorial/tutorial_state.h"
#include "engine/resources/resources.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// Nothing installs the tutorial's storage: the game's own is there by default.
TEST(TutorialFiles, TheScriptComesFromTheResourcesAndTheMarksOutliveTheProcess) {
  Files::Write(TestDirectory() + "/Tutorial/tutorial000007_data.json",
               R"({"TutorialId": 7, "List": [{"Id": 1, "Step": 1, "Scene": "HomeScene", "Timing": 1, "Command": 3}]})");
  const std::string builtInRoot = Resources::Root();
  Resources::SetRoot(TestDirectory());
  TutorialState state;
  state.LoadScriptData(7);
  EXPECT_TRUE(state.GetScriptParamList("HomeScene", PlayTiming::SceneStart, true));
  // Tutorial 8 has no file, and the script of 7 must not linger in its place.
  state.LoadScriptData(8);
  EXPECT_FALSE(state.GetScriptParamList("HomeScene", PlayTiming::SceneStart, true));

  state.SetKeyValue(7, 1);
  // Stands in for a restart: the mark can now come only from what was saved.
  ResetStaticStores();
  EXPECT_EQ(state.GetKeyValue(7), 1);
  EXPECT_EQ(state.GetKeyValue(8), 0);
  // The root is shared by the whole process, so later tests need it back.
  Resources::SetRoot(builtInRoot);
}

}  // namespace
}  // namespace Vantle
