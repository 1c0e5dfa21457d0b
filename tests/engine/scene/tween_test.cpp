/*
 * Checks the values that tweens write to nodes and the order in which their callbacks run. A tween
 * or sequence is started through an owner probe, time is moved on by stepping the stage, and the
 * callbacks made by Mark append to a trace. Steps are often far longer than a frame, to show that
 * nothing on the way is skipped or put out of order.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/scene/probe.h"
#include "engine/support/frames.h"

namespace Vantle {
namespace {

struct TweenTest : testing::Test {
  Handler<void()> Mark(const std::string& text) {
    return [this, text] { trace += text; };
  }

  Ref<Probe> owner = Probe::Create("owner");
  Ref<Node> node = Node::Create("node");
  std::string trace;
};

// The tween starts from 100, the value at its first step, not from the 0 at its creation. Easing
// out covers three quarters of the way in half the time: 100 + 0.75 * 100 = 175. From 0 it would
// have been 150.
TEST_F(TweenTest, EasesOutFromTheValueAtItsStartAlsoOnAnInactiveNode) {
  node->SetActive(false);
  owner->Animate(node).MoveLocalX(200, 1).OnComplete(Mark("done"));
  node->SetLocalX(100);
  Stage::Step(0.5f);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 175);
  Stage::Step(0.5f);
  EXPECT_EQ(node->LocalPosition().x, 200);
  EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, NothingOfZeroLengthCompletesBeforeTheNextFrame) {
  owner->WhenUpdated = [this] {
    // Without this, each further frame would start the three again.
    owner->WhenUpdated.Clear();
    owner->Animate(node).Scale(2, 0).OnComplete(Mark("tween "));
    owner->Sequence().OnComplete(Mark("sequence "));
    owner->Delay(0, Mark("delay"));
  };
  RunFrames();
  EXPECT_EQ(trace, "");
  RunFrames();
  EXPECT_EQ(trace, "tween sequence delay");
  EXPECT_EQ(node->Scale.x, 2);
}

TEST_F(TweenTest, KillNeverCompletesAndCompleteRunsAtOnce) {
  // Declared ahead of the sequence because the callback refers to it. The sequence first runs in
  // RunSeconds below, when the variable has long been assigned.
  Tween suicidal;
  suicidal = owner->Sequence()
                 .AppendCallback([&] { suicidal.Kill(); })
                 .AppendCallback(Mark("step after kill "))
                 .OnComplete(Mark("killed "));
  owner->Animate(node).Scale(2, 1).OnComplete(Mark("by target "));
  // Finds the tween by its target, though another node's component owns it. It comes before the
  // short-lived owner's tween on the same node, so that one can end only with its owner.
  Tweener(node).KillAll();
  const auto other = Node::Create("other");
  owner->Animate(other).Scale(2, 1).OnComplete(Mark("dead target "));
  Probe::Create("short-lived", other)->Animate(node).Scale(3, 1).OnComplete(Mark("dead owner "));
  // Takes away the target of one tween and, as the short-lived probe is a child of this node, the
  // owner of the other.
  other->DestroyNow();

  const Tween fade = owner->Animate(node).Fade(0.25f, 5).OnComplete(Mark("completed"));
  fade.Complete();
  EXPECT_EQ(trace, "completed");
  EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha, 0.25f);
  fade.Complete();
  // Longer than the 5 s fade, so a fade still running after Complete would report its end a second
  // time.
  RunSeconds(6);
  suicidal.Kill();
  EXPECT_EQ(trace, "completed");
  EXPECT_EQ(node->Scale.x, 1);
}

TEST_F(TweenTest, ASequenceWaitsUntilPlayedAndKeepsItsOrderInALongFrame) {
  // One round lasts 4 s: x moves in the first second while y moves for two, then come a pause of 1
  // s, "b" at 3 s, and x again from 3 to 4 s. After 1 s the node is at (10, 5); at 3.5 s x is
  // halfway from 10 to 20. The last step has to finish this round and play the whole second one.
  const Tween sequence = owner->Sequence()
                             .Append(owner->Animate(node).MoveLocalX(10, 1).OnComplete(Mark("a")))
                             .Join(owner->Animate(node).MoveLocalY(10, 2).SetEase(Ease::Linear))
                             .AppendInterval(1)
                             .AppendCallback(Mark("b"))
                             .Append(owner->Animate(node).MoveLocalX(20, 1).SetEase(Ease::Linear))
                             .SetLoops(2)
                             .OnComplete(Mark("!"))
                             .Pause();
  Stage::Step(100);
  EXPECT_EQ(trace, "");
  sequence.Play();
  Stage::Step(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(10, 5));
  Stage::Step(2.5f);
  EXPECT_EQ(node->LocalPosition(), Vec3(15, 10));
  Stage::Step(100);
  EXPECT_EQ(trace, "abab!");
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
  const Tween spin = owner->Animate(node).Rotate({0, 0, -720}, 1).SetEase(Ease::Linear).SetLoops(-1);
  // A round of this sequence takes no time, so a step must not try to fit in as many rounds as its
  // time allows, or it would never return.
  const Tween empty = owner->Sequence().SetLoops(-1);
  Stage::Step(3.25f);
  spin.Complete();
  // Three whole rounds and a quarter of the fourth: 0.25 * -720 = -180. Complete has not moved it
  // to an end, as an endless loop has none.
  EXPECT_FLOAT_EQ(node->EulerAngles.z, -180);
  EXPECT_TRUE(spin && empty);
}

TEST_F(TweenTest, AtARateItMovesInWholeIntervalsAndStillEndsOnTime) {
  owner->Animate(node).MoveLocalX(100, 1).SetEase(Ease::Linear).SetRate(4).OnComplete(Mark("done"));
  std::vector<float> seen;
  // 59 frames stay just short of the full second, so the steps at 0.25, 0.5 and 0.75 s are seen
  // but not the end. The 60th frame brings it.
  for (int frame = 0; frame < 59; ++frame) {
    Stage::Step(1.0f / 60);
    if (seen.empty() || seen.back() != node->LocalPosition().x) seen.push_back(node->LocalPosition().x);
  }
  EXPECT_THAT(seen, testing::ElementsAre(0, 25, 50, 75));
  EXPECT_EQ(trace, "");
  Stage::Step(1.0f / 60);
  EXPECT_EQ(node->LocalPosition().x, 100);
  EXPECT_EQ(trace, "done");
}

TEST_F(TweenTest, APathReportsEveryWaypointAndKeepsStraightSegmentsExact) {
  // A value with a rounding error in it: interpolating between two equal ends could give a
  // slightly different y, which the exact comparison below would catch.
  const float row = -0.1f * 953;
  node->SetLocalPosition({0, row});
  owner->Animate(node)
      .PathLocal({{0, row}, {95, row}, {190, row}, {190, 0}}, 0.75f)
      .SetEase(Ease::Linear)
      .OnWaypoint([this](int index) { trace += std::to_string(index); })
      .OnComplete(Mark("!"));
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    EXPECT_EQ(node->LocalPosition().y, row);
  }
  // Six frames are 0.2 s of 0.75 s, still on the first stretch. Waypoint 0, where the node already
  // stands, has been reported; the long step then reports the rest in order, before the
  // completion.
  EXPECT_EQ(trace, "0");
  Stage::Step(10);
  EXPECT_EQ(trace, "0123!");
  EXPECT_EQ(node->LocalPosition(), Vec3(190, 0));
}

TEST_F(TweenTest, AClosedCurveAndAShakeEndWhereTheyBegan) {
  const auto shaken = Node::Create("shaken");
  owner->Animate(node).PathLocal({{5, 5}, {-5, 5}, {-5, -5}}, 1, PathType::CatmullRom, true);
  owner->Animate(shaken).Shake(0.5f, {10, 0});
  Stage::Step(0.05f);
  EXPECT_FLOAT_EQ(shaken->AnchoredPosition.x, 10);
  // A straight line from the origin to (5, 5) would keep x and y equal, so a difference shows that
  // the path is curved.
  EXPECT_NE(node->LocalPosition().x, node->LocalPosition().y);
  Stage::Step(1);
  EXPECT_EQ(node->LocalPosition(), Vec3());
  EXPECT_EQ(shaken->AnchoredPosition, Vec2());
}

}  // namespace
}  // namespace Vantle
