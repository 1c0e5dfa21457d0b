/*
 * Exercises what can lie over the whole screen: the loading indicator, the masks, the curtain and
 * the alert. Callbacks made by Mark append to one trace, so its text gives both which of them ran
 * and in what order, while a touch test at one point tells whether the screen is blocked. The
 * effects run over time, so each test advances the clock between a request and its check.
 */
#include <gmock/gmock.h>

#include "base/planted_fault.h"
#include "engine/scene/time.h"
#include "support/log_expectations.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/screen_probes.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

struct OverlaysTest : testing::Test {
  void SetUp() override {
    PlaceMainScene();
    loading = LoadingAnimationManager::Instance()->Loading;
    masks = UIMaskManager::GetInstance();
  }
  Handler<void()> Mark(const std::string& text) {
    return [this, text] { trace += text; };
  }
  // Anything that takes the touch counts, be it a mask, the indicator or a popup.
  static bool IsScreenBlocked() { return static_cast<bool>(HitTest({0, 300}).Target); }

  Ref<Loading> loading;
  Ref<UIMaskManager> masks;
  std::string trace;
};

TEST_F(OverlaysTest, TheIndicatorCountsRequestsAndCallsBackOnceItHasGone) {
  // A stop without a play is ignored and its callback dropped; it must not use up one of the two
  // plays that follow.
  loading->Stop(Mark("unmatched"));
  loading->Play(Mark("a"));
  loading->Play({});
  loading->Stop(Mark("b"));
  // Two plays and one stop leave one request open, so the indicator stays and even the callbacks
  // already handed over wait.
  RunSeconds(2);
  EXPECT_TRUE(IsScreenBlocked());
  EXPECT_EQ(trace, "");
  loading->Stop(Mark("c"));
  RunSeconds(1);
  EXPECT_EQ(trace, "abc");
  EXPECT_FALSE(IsScreenBlocked());

  loading->Play(Mark("dropped"));
  // Forgets the callbacks that were waiting. The stop after it has no play to match, so "late" is
  // dropped too.
  loading->ForceStop();
  loading->Stop(Mark("late"));
  RunSeconds(1);
  EXPECT_EQ(trace, "abc");
  EXPECT_FALSE(loading->IsPlaying);
}

// The way back to the title stops the indicator by force; one whose routine died must come down then too.
TEST_F(OverlaysTest, AnIndicatorWhoseRoutineDiedComesDownWhenStoppedByForce) {
  ExpectLoggedError(PlantedFaults::TextOf(FaultKind::Routine));
  loading->Play({});
  // Planted after Play, when the indicator's routine is there to be struck.
  PlantedFaults::Plant(FaultKind::Routine);
  RunSeconds(1);
  EXPECT_TRUE(IsScreenBlocked());
  EXPECT_TRUE(ErrorPopup::GetInstance()->IsOpen());  // The player is told, and led back through the title.
  loading->ForceStop();
  EXPECT_FALSE(loading->IsPlaying);
  // One play and one stop are enough again, so the forced stop has also reset the count.
  loading->Play(Mark("a"));
  loading->Stop({});
  RunSeconds(1);
  EXPECT_EQ(trace, "a");
}

TEST_F(OverlaysTest, APlayDuringTheFadeOutDoesNotRestartItButItsStopStillCallsBack) {
  loading->Play({});
  RunSeconds(1);
  loading->Stop({});
  // Two frames in, the fade-out has begun but not finished.
  RunFrames(2);
  loading->Play(Mark("a"));
  RunSeconds(1);
  // The fade ran to its end in spite of the new play, whose callback came with it.
  EXPECT_FALSE(loading->IsPlaying);
  EXPECT_EQ(trace, "a");
  // The indicator is already gone, so this stop has nothing to wait for and calls back within a
  // few frames.
  loading->Stop(Mark("b"));
  RunFrames();
  EXPECT_EQ(trace, "ab");
}

TEST_F(OverlaysTest, AFadeOutLiftsLockedMasksAndReplacesAnEarlierFade) {
  masks->UIFrontMask->ShowClear();
  masks->UIFrontMask->Lock = true;
  // Hiding all masks passes over a locked one.
  masks->HideAll();
  EXPECT_TRUE(IsScreenBlocked());

  masks->UIFadeMask->FadeInWhite(Mark("in"), 0.3f);
  // Replaces the fade-in just begun, so "in" is not heard although its 0.3 seconds pass. The
  // locked mask goes with this fade as well.
  masks->UIFadeMask->FadeOutBlack(Mark("out"), 1);
  RunSeconds(0.9f);
  EXPECT_TRUE(IsScreenBlocked());
  RunSeconds(0.2f);
  EXPECT_EQ(trace, "out");
  EXPECT_FALSE(IsScreenBlocked());
}

TEST_F(OverlaysTest, TheCurtainAndAnAlertAboveItWorkWhileTimeStandsStill) {
  // With game time stopped, the curtain and the alert must still move and answer.
  Time::SetScale(0);
  const auto curtain = ScreenTransition::Instance();
  curtain->OnCompleteHandler = Mark("!");
  curtain->PlayOpenEffect();
  // Closing straight after opening replaces the first effect: the handler is heard once, and the
  // curtain ends closed.
  curtain->PlayCloseEffect();
  RunSeconds(3);
  EXPECT_EQ(trace, "!");
  EXPECT_TRUE(IsScreenBlocked());

  masks->UISubFrontMask->ShowBlack();
  AlertPopup::Open("text", Mark("yes"));
  RunSeconds(0.3f);
  TapNodeAndWait("AlertPopup/imageButton");
  masks->HideAll();
  curtain->PlayOpenEffect();
  RunSeconds(1.6f);
  EXPECT_EQ(trace, "!yes!");
  EXPECT_FALSE(IsScreenBlocked());
}

TEST_F(OverlaysTest, ShowingAPopupAgainCancelsItsClose) {
  const auto popup = AlertPopup::GetInstance();
  AlertPopup::Open("first");
  popup->Hide(Mark("cancelled"));
  popup->Hide(Mark("cancelled too"));
  // Opening again drops both pending closes with their callbacks, so the second text is still
  // there a second later.
  AlertPopup::Open("second");
  RunSeconds(1);
  EXPECT_TRUE(IsTextOnScreen("second"));

  popup->Hide(Mark("closed"));
  // Touches pass as soon as Hide is called, while the callback takes some frames.
  EXPECT_FALSE(IsScreenBlocked());
  RunFrames(3);
  EXPECT_EQ(trace, "closed");
  EXPECT_FALSE(IsTextOnScreen("second"));
}

}  // namespace
}  // namespace Vantle
