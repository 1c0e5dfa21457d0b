/*
 * Plays short scripts in the real story scene and checks when each line, movement or effect gives
 * way to the next. Script rows go through the factory into actors and actions, which the renderer
 * plays on the stage and in the balloon. Taps and simulated seconds drive it from there, and a
 * counter tells when the script has ended.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "story/story_balloon.h"
#include "story/story_payload_renderer.h"
#include "story/story_screen.h"
#include "story/story_screen_actor.h"
#include "story/story_screen_stage.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

ScriptParam Say(std::string words) {
  return {.id = 1, .type = "Talk", .actor1Image = 1, .balloonPosition = "Left", .words = std::move(words)};
}
// An image of 0 leaves that actor's place empty. The first actor ends on the left and the second
// on the right.
ScriptParam Move(std::string type, int first, int second) {
  return {.id = 1,
          .type = std::move(type),
          .actor1Image = first,
          .actor2Image = second,
          .actor1EndPosition = "Left",
          .actor2EndPosition = "Right"};
}
ScriptParam Effect(std::string name) { return {.id = 1, .type = "ScreenEffect", .screenEffect = std::move(name)}; }

class StoryPlayerTest : public testing::Test {
 protected:
  // The screen is initialised and the handler set before Render, which already starts the first
  // action: the tests read the first line with no frame run in between.
  void Play(std::vector<ScriptParam> lines) {
    root = Scenes::LoadNow("StoryScene");
    root->GetComponent<StoryScene>()->SetEnabled(false);  // Or it would start loading a story of its own.
    root->GetComponentInChildren<StoryScreen>()->Initialize();
    root->Find("StoryHitArea")->SetActive(false);
    const auto story = StoryFactory().Create(1, {1, std::move(lines)});
    const auto player = root->GetComponentInChildren<StoryPayloadRenderer>();
    player->OnCompleteHandler = [this] { ++completions; };
    player->Render({story->Actors, story->Actions});
  }
  void Tap() const { root->GetComponentInChildren<StoryScreen>()->OnScreenClick(); }
  std::string Shown() const { return root->Find("left.message")->GetComponent<Label>()->Text; }
  Ref<Node> Slot(size_t index) const {
    return root->GetComponentInChildren<StoryScreenStage>()->GetOnStageActor(index)->GetNode();
  }

  Ref<Node> root;
  int completions = 0;
};

// Each line takes two taps, four in all. The three idle seconds show that a finished line does not
// leave by itself.
TEST_F(StoryPlayerTest, ALineTypesItselfAndTakesOneTapToFinishAndOneToLeave) {
  Play({Say("あいうえお"), Say("")});
  EXPECT_EQ(Shown(), "あ");
  Tap();
  EXPECT_EQ(Shown(), "あいうえお");
  RunSeconds(3);
  Tap();
  Tap();  // An empty line counts as typing.
  EXPECT_EQ(completions, 0);
  Tap();
  EXPECT_EQ(completions, 1);
}

// The two movements take 1.1 and 1.4 seconds, 2.5 together, so the script is unfinished at 2.4 and
// complete at 2.7. The only actor is the second of her line, so she stands in slot 1 and slot 0
// stays inactive.
TEST_F(StoryPlayerTest, MovementsGoOnAfterTheirPausesAndUseTheSlotOfTheirPlaceInTheLine) {
  Play({Move("SlideIn", 0, 4), Move("FadeOut", 0, 4)});
  RunSeconds(1);
  EXPECT_FALSE(Slot(0)->IsActive());
  EXPECT_GT(Slot(1)->AnchoredPosition.x, 0);
  RunSeconds(1.4f);  // 0.8 + 0.3, then 0.8 + 0.6.
  EXPECT_EQ(completions, 0);
  RunSeconds(0.3f);
  EXPECT_EQ(completions, 1);
}

// A newcomer comes in without the last speaker's name and words beside her: the balloon waits for her line.
TEST_F(StoryPlayerTest, TheBalloonGoesWhileAnActorComesIn) {
  // The slide and its pause last 1.1 seconds: the balloon is hidden at 0.4 and back with the new
  // line at 1.2.
  Play({Say("一"), Move("SlideIn", 0, 4), Say("二"), Move("FadeIn", 4, 0)});
  const Ref<Node> balloon = root->Find("left.balloon");
  EXPECT_TRUE(balloon->IsActive());
  Tap();  // A line of one character has typed itself already.
  RunSeconds(0.4f);
  EXPECT_FALSE(balloon->IsActive());
  RunSeconds(0.8f);
  EXPECT_TRUE(balloon->IsActive());
  EXPECT_EQ(Shown(), "二");
  Tap();
  RunSeconds(0.4f);
  EXPECT_FALSE(balloon->IsActive());
}

// A tap that started the next line at once would have it cut short by the one that the movement's pause or the
// effect's end starts.
TEST_F(StoryPlayerTest, TapsWaitWhileAMovementItsPauseOrAScreenEffectGoesOn) {
  Play({Say("一"), Move("SlideIn", 0, 4), Say("二"), Effect("Shake"), Say("三")});
  const Ref<Node> balloon = root->Find("left.balloon");
  Tap();
  RunSeconds(0.3f);
  Tap();  // In the movement.
  RunSeconds(0.6f);
  Tap();  // In the pause after it.
  EXPECT_FALSE(balloon->IsActive());
  RunSeconds(0.3f);  // 0.8 + 0.3 in all.
  EXPECT_TRUE(balloon->IsActive());
  // A tap kept from the movement would have moved the story on by now.
  RunSeconds(3);
  EXPECT_EQ(Shown(), "二");
  Tap();
  RunSeconds(0.2f);
  // Falls within the shake and is dropped; the third line comes when the effect ends.
  Tap();
  EXPECT_EQ(Shown(), "二");
  RunSeconds(0.4f);
  EXPECT_EQ(Shown(), "三");
}

TEST_F(StoryPlayerTest, OfTwoSpeakersTheSecondStaysLit) {
  Play({Move("Talk", 1, 2)});
  EXPECT_EQ(Slot(0)->Find("image")->GetComponent<Image>()->Color.r, 0.5f);
  EXPECT_EQ(Slot(1)->Find("image")->GetComponent<Image>()->Color.r, 1.0f);
}

// Before the first line, a movement without actors and an empty effect are passed over at once.
// After it, an empty effect holds the story until a tap, while the unknown one logs an error and
// is skipped.
TEST_F(StoryPlayerTest, EmptyActionsWaitOnlyOnceTapsAreOnAndAnUnknownEffectNever) {
  ExpectLoggedError("action.ScreenEffect=Rain");
  Play({Move("SlideIn", 0, 0), Effect(""), Say("一"), Effect(""), Effect("Rain"), Say("二")});
  EXPECT_EQ(Shown(), "一");
  Tap();
  RunSeconds(3);
  EXPECT_EQ(Shown(), "一");
  Tap();
  EXPECT_EQ(Shown(), "二");
}

// The overlay outlasts the line spoken over it, and the closing fade completes the script without
// another tap.
TEST_F(StoryPlayerTest, ABlackoutStaysUntilAFadeIn) {
  Play({Effect("Blackout"), Say("一"), Effect("FadeIn")});
  RunSeconds(2);
  EXPECT_TRUE(root->Find("Overlay")->IsActive());
  Tap();
  RunSeconds(0.6f);
  EXPECT_FALSE(root->Find("Overlay")->IsActive());
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Vantle
