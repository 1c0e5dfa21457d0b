/*
 * Drives an Animator through Stage::Step with exact times and checks the pose, the state and the
 * events it raises. The fixture builds a hero whose body plays the clips, whose arm and spark are
 * moved by them, and whose own Probe notes the events. The expected values follow from the keys in
 * SetUp, so a change there changes them too.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/layout/layouts.h"
#include "engine/scene/probe.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/support/frames.h"

namespace Vantle {
namespace {

struct AnimatorTest : testing::Test {
  void SetUp() override {
    Layouts::Define(R"(
      <clips name="Figure" default="Idle">
        <clip name="Idle" loop="true" length="2"><track node="arm" dx="0: 0; 2: 20"/></clip>
        <clip name="Attack">
          <track node="arm" scale="0: 1; 1: 3" color="0: #f00; 1: #00f"/>
          <track node="spark" active="0: false; 0.5: true"/>
          <event at="0.25" call="Count" number="3"/>
          <event at="0.5" call="Say" text="hit"/>
          <event call="Ping"/>
        </clip>
        <clip name="Spin" loop="true" length="1"><event call="Ping"/></clip>
        <clip name="Hop" length="1" next="Idle"/>
        <clip name="Drift" loop="true" length="2"><track node="arm" dx="0: 0; 2: 3" step="1" rate="4"/></clip>
      </clips>)");
    probe = Layouts::Build(R"(
      <group name="hero" component="Probe">
        <group name="body" clips="Figure">
          <group name="arm" x="100" component="Probe"/>
          <group name="spark" active="false"/>
        </group>
      </group>)")
                ->GetComponent<Probe>();
    animator = probe->GetNode()->GetComponentInChildren<Animator>();
    arm = probe->GetNode()->Find("arm");
    // A step of no length lets everything start without moving the clips, and the notes of that
    // are then dropped.
    Stage::Step(0);
    Probe::TakeNotes();
  }

  Ref<Probe> probe;
  Ref<Animator> animator;
  Ref<Node> arm;
};

TEST_F(AnimatorTest, AStateIsReadableAtOnceAndPutsBackWhatTheLastOneMoved) {
  Stage::Step(2.5f);
  // Idle loops every 2 seconds, so 2.5 is 0.5 into the second round: 100 + 20 * 0.5 / 2 = 105.
  EXPECT_FLOAT_EQ(arm->AnchoredPosition.x, 105);
  animator->Play("Idle");
  // Asking for the state already playing does not restart it, and the time counts whole rounds:
  // 2.5 / 2 = 1.25.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.25f);

  animator->Play("Attack");
  EXPECT_EQ(animator->StateName(), "Attack");
  // Attack states no length; its last key, at 1, gives it.
  EXPECT_EQ(animator->Length(), 1);
  EXPECT_EQ(arm->AnchoredPosition.x, 100);
  Stage::Step(0.5f);
  EXPECT_EQ(arm->GetComponent<Probe>()->color, (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(probe->GetNode()->Find("spark")->IsActive());

  animator->CrossFade("Idle", 0.2f);
  Stage::Step(0.1f);
  // The scale was 1 + 2 * 0.5 = 2 when the fade began, and halfway through it is midway to the
  // resting 1. Attack stands still meanwhile, or the value would be 1.6.
  EXPECT_FLOAT_EQ(arm->Scale.x, 1.5f);
  EXPECT_FALSE(probe->GetNode()->Find("spark")->IsActive());
}

TEST_F(AnimatorTest, ASteppedTrackMovesInWholeStepsAFewTimesASecond) {
  animator->Play("Drift");
  // Sampled at quarter seconds (0.25 gives 0.375, 0.5 gives 0.75, 1.25 gives 1.875), then rounded to whole steps.
  const std::vector<std::pair<float, float>> timeAndX{{0.3f, 100}, {0.3f, 101}, {0.1f, 101}, {0.6f, 102}, {0.8f, 100}};
  // The steps add up to 0.3, 0.6, 0.7, 1.3 and 2.1 seconds. At 0.7 the sample from 0.5 still
  // holds, and 2.1 has wrapped round to 0.1.
  for (const auto& [step, x] : timeAndX) {
    Stage::Step(step);
    EXPECT_FLOAT_EQ(arm->AnchoredPosition.x, x) << "at " << animator->NormalizedTime() * animator->Length();
  }
}

// Stepped motion follows the game's clock, so that two figures that began apart still move in the same frames, and a
// window draws them together.
TEST_F(AnimatorTest, SteppedTracksOfClipsStartedApartChangeInTheSameFrames) {
  const Ref<Node> second = Layouts::Build(
      R"(<group clips="Figure"><group name="arm" x="100" component="Probe"/><group name="spark"/></group>)");
  const Ref<Animator> later = second->GetComponent<Animator>();
  const Ref<Node> laterArm = second->Find("arm");
  animator->Play("Drift");
  // Five frames are a sixth of a second, which is no multiple of the quarter, so the clips are
  // truly out of step.
  for (int frame = 0; frame < 5; ++frame) Stage::Step(1.0f / 30);
  later->Play("Drift");
  // Drift steps four times a second: a frame may move either arm only if the clock passed a quarter second in it.
  const auto quarters = [] { return std::floor(Time::Now() * 4 + Time::Tolerance); };
  int moves = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const float x = arm->AnchoredPosition.x;
    const float laterX = laterArm->AnchoredPosition.x;
    const double before = quarters();
    Stage::Step(1.0f / 30);
    const bool moved = arm->AnchoredPosition.x != x || laterArm->AnchoredPosition.x != laterX;
    moves += moved ? 1 : 0;
    if (moved) {
      EXPECT_NE(quarters(), before) << "frame " << frame << " at " << Time::Now();
    }
  }
  // In 120 frames, or 4 seconds, the clip goes round twice, with four changes in each: to 1, 2, 3
  // and back to 0. This keeps the loop from passing because nothing moved.
  EXPECT_GE(moves, 8);
  second->DestroyNow();
}

TEST_F(AnimatorTest, ALongFrameRaisesEachEventOnceAndThenTheAnimatorRests) {
  animator->Play("Attack");
  Stage::Step(10);
  RunFrames(3);
  // The event without a time comes last, at the clip's end.
  EXPECT_THAT(Probe::TakeNotes(), testing::ElementsAre("hero count 3", "hero say hit", "hero ping"));
  EXPECT_FALSE(animator->IsPlaying());

  animator->Play("Spin");
  // Five ends are passed in one step but give one ping; reaching 6 gives the second.
  Stage::Step(5.5f);
  Stage::Step(0.5f);
  EXPECT_THAT(Probe::TakeNotes(), testing::ElementsAre("hero ping", "hero ping"));
}

TEST_F(AnimatorTest, TheLastEventMayRestartOrDestroyTheAnimator) {
  probe->WhenPinged = [this] { animator->Restart("Attack"); };
  animator->Play("Attack");
  Stage::Step(2);
  // The second left over from the step is not spent on the restarted clip.
  EXPECT_EQ(animator->NormalizedTime(), 0);
  EXPECT_TRUE(animator->IsPlaying());

  // Destroys the animator while it is still raising its event.
  probe->WhenPinged = [this] { probe->GetNode()->DestroyNow(); };
  Stage::Step(2);
  EXPECT_FALSE(animator);
  RunFrames();
}

TEST_F(AnimatorTest, ActivationRestartsTheDefaultStateUnlessOneWasAskedFor) {
  probe->SetActive(false);
  animator->Play("Hop");
  // Hop was asked for while inactive, so these 5 seconds must not count towards it.
  Stage::Step(5);
  probe->SetActive(true);
  Stage::Step(1);
  EXPECT_EQ(animator->StateName(), "Hop");
  EXPECT_EQ(animator->NormalizedTime(), 1);
  RunFrames();
  EXPECT_EQ(animator->StateName(), "Idle");

  // This request came before the deactivation, so activation goes back to the default.
  animator->Play("Attack");
  probe->SetActive(false);
  probe->SetActive(true);
  EXPECT_EQ(animator->StateName(), "Idle");
}

}  // namespace
}  // namespace Vantle
