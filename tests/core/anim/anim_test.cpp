/*
 * Plays the clips of a small layout through two controllers and the wait routines, then checks
 * what their events set off. The fixture puts both controllers and the Animator on one node, so
 * the tests share that setup but pick the component they need. Handlers are assigned before Play,
 * and the results are read after RunSeconds or RunFrames has let the clip or the routines advance.
 */
#include <gtest/gtest.h>

#include "core/anim/animator_utility.h"
#include "core/anim/character_animation_controller.h"
#include "core/anim/effect_animation_controller.h"
#include "core/anim/tween_utility.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

struct AnimTest : testing::Test {
  void SetUp() override {
    Layouts::Define(R"(
      <clips name="Fighter">
        <clip name="Lose" length="1"><event call="OnLoseFinish"/></clip>
        <clip name="Burst" length="1">
          <event at="0.2" call="OnPlaySE" text="boom"/>
          <event at="0.5" call="OnShowDamage" number="3"/>
          <event call="OnEffectFinish"/>
        </clip>
      </clips>)");
    node = Layouts::Build(
        R"(<group clips="Fighter" component="CharacterAnimationController EffectAnimationController"/>)");
    animator = node->GetComponent<Animator>();
  }

  Ref<Node> node;
  Ref<Animator> animator;
};

TEST_F(AnimTest, ACharacterPlaysOnlyItsOwnStatesAndReportsEveryEnd) {
  const auto character = node->GetComponent<CharacterAnimationController>();
  int deaths = 0;
  character->OnDieCompleteHandler = [&] { ++deaths; };
  // Play answers 0 while the controller has no animator, and 0 again for a state that the clips
  // lack; the same Lose gives 1 once the animator is set.
  EXPECT_EQ(character->Play("Lose"), 0);
  character->SetAnimator(animator);
  EXPECT_EQ(character->Play("Dance"), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(character->Play("Lose"), 1);
    // 1.2 seconds outlast the one-second clip, so its end is reported before the next round; the
    // second round shows that the handler is not used up by the first.
    RunSeconds(1.2f);
  }
  EXPECT_EQ(deaths, 2);
}

TEST_F(AnimTest, AnEffectHandsOnTheEventsOfItsClip) {
  const auto effect = node->GetComponent<EffectAnimationController>();
  std::string events;
  effect->OnPlaySEHandler = [&](const std::string& key) { events += key; };
  effect->OnShowDamageHandler = [&](int count) { events += std::to_string(count); };
  // Bound to Hide, the end of the clip deactivates the node, which the last check reads.
  effect->OnFinishHandler = {effect, &EffectAnimationController::Hide};
  effect->Play("Burst");
  RunSeconds(1.2f);
  EXPECT_EQ(events, "boom3");
  EXPECT_FALSE(node->IsActive());
}

TEST_F(AnimTest, WaitsEndWithTheirStateOrOnASkip) {
  const auto host = Stage::Host();
  AnimatorUtility::Play(animator, "Lose");
  const auto skippable = host->StartRoutine(AnimatorUtility::WaitForAnimation(animator));
  const auto untilEnd = host->StartRoutine(WaitForEndAnimation(animator, "Lose"));
  const auto untilChange = host->StartRoutine(WaitForChangeAnimation(animator, "Burst"));
  RunFrames();
  EXPECT_TRUE(skippable.IsRunning());

  AnimatorUtility::SkipCurrentAnimation();
  RunFrames();
  EXPECT_FALSE(skippable.IsRunning());
  // The skip ends only WaitForAnimation. The other two follow the state itself, so they run on
  // until Burst replaces Lose: one because Lose is left, the other because Burst is reached.
  EXPECT_TRUE(untilEnd.IsRunning() && untilChange.IsRunning());

  AnimatorUtility::Play(animator, "Burst");
  RunFrames();
  EXPECT_FALSE(untilEnd.IsRunning() || untilChange.IsRunning());
}

TEST(TweenUtility, BlinksUpAndDownUntilItsGraphicIsGone) {
  const auto label = Label::Create("tap", nullptr);
  label->Color.a = 0;
  const Tween blink = TweenUtility::Blink(label, -1);
  RunSeconds(1.6f);
  EXPECT_NEAR(label->Color.a, 1, 0.01f);
  RunSeconds(0.75f);
  // 2.35 seconds in, the alpha has passed its peak and is falling again, with the tween still
  // active.
  EXPECT_LT(label->Color.a, 0.5f);
  EXPECT_TRUE(blink.IsActive());
  label->GetNode()->DestroyNow();
  RunFrames();
  EXPECT_FALSE(blink.IsActive());
}

}  // namespace
}  // namespace Vantle
