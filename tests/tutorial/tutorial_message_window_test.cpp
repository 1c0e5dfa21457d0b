/*
 * Opens the tutorial's message window in its two modes and follows it through typing, taps and
 * closing. With a flag as the last argument the window lets touches through once the text is typed
 * and waits for Close; with a callback it keeps the taps, closes on the one after the text, and
 * calls back.
 */
#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "tutorial/tutorial_message_window.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

class TutorialMessageWindowTest : public testing::Test {
 protected:
  // The layer is built first because the window fetched afterwards lives in it.
  void SetUp() override {
    PlaceMainScene();
    layer = Layouts::Build(R"(<group component="TutorialManager"><group bind="uiCentor"/><TutorialLayer/></group>)");
    window = TutorialMessageWindow::GetInstance();
  }
  bool Shown() const { return layer->Find("TutorialMessageWindow")->Child(0)->IsActive(); }
  // While the background is a raycast target it catches the taps; otherwise they reach what lies
  // beneath.
  bool TakesTaps() const { return layer->Find("TutorialBackground")->GetComponent<Image>()->RaycastTarget; }
  bool SendMarkShown() const { return layer->Find("sendObject")->IsActive(); }

  Ref<Node> layer;
  Ref<TutorialMessageWindow> window;
  int completions = 0;
};

TEST_F(TutorialMessageWindowTest, AnOutGameMessageLetsTouchesThroughOnceTypedAndOnlyCloseHidesIt) {
  window->Open("あいう", {}, true);
  EXPECT_TRUE(TakesTaps());
  EXPECT_FALSE(SendMarkShown());
  window->OnClickBackGroundButton();  // Completes the text.
  EXPECT_TRUE(SendMarkShown());
  EXPECT_FALSE(TakesTaps());  // Taps go to the page below, whose guided control closes the window.
  RunSeconds(1);
  EXPECT_TRUE(Shown());
  window->Close();
  EXPECT_FALSE(Shown());
}

TEST_F(TutorialMessageWindowTest, AnInGameMessageClosesOnTheTapAfterItsTextAndCallsBack) {
  window->Open("あいうえお", {}, [this] { ++completions; });
  window->OnClickBackGroundButton();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(completions, 0);
  window->OnClickBackGroundButton();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(completions, 1);

  window->Open("あ", {}, [this] { ++completions; });  // One unit is complete at once.
  EXPECT_TRUE(SendMarkShown());
  // A finished message does not close by itself: it needs a tap.
  RunSeconds(1);
  EXPECT_TRUE(Shown());
}

// The first message is cut off while typing. The second must still finish its own text, show the
// mark and close on a single tap, with its own mode in force.
TEST_F(TutorialMessageWindowTest, AMessageClosedWhileTypingLeavesTheNextOneListening) {
  window->Open("あいうえお", {}, true);
  window->Close();
  window->Open("かきくけこ", {}, [this] { ++completions; });
  RunSeconds(1);
  EXPECT_TRUE(SendMarkShown());
  EXPECT_TRUE(TakesTaps());
  window->OnClickBackGroundButton();
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Vantle
