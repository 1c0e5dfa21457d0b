/*
 * Checks when routines run, wait and end, by letting them append to a shared trace that is
 * compared after a known number of frames. Each routine is started on a probe, which owns it, and
 * awaits frames, times, conditions or child routines. The routine lambdas take the test as a
 * parameter rather than a capture, since a coroutine keeps its parameters in its own frame but not
 * the captures of its lambda.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"
#include "engine/scene/time.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

struct RoutineTest : testing::Test {
  Routine Mark(std::string text) {
    trace += text;
    co_return;
  }
  Routine Throw() {
    co_await NextFrame();
    Fail("broken routine");
  }

  Ref<Probe> owner = Probe::Create("owner");
  std::string trace;
  RoutineHandle handle;
};

TEST_F(RoutineTest, RunsAtOnceAndThroughChildrenThatDoNotWait) {
  const auto run = [](RoutineTest* test) -> Routine {
    // Each child ends without waiting. If each one left a call on the stack when it resumed this
    // loop, 100000 of them could overflow it.
    for (int i = 0; i < 100000; ++i) co_await test->Mark("");
    co_await test->Mark("a");
    const std::string goal = "a, and then a text too long for a small string";
    co_await WaitUntil([&] { return test->trace == goal; });
    test->trace = "b";
    co_await WaitSeconds(0.1f);
    test->trace = "c";
  };
  handle = owner->StartRoutine(run(this));
  EXPECT_EQ(trace, "a");
  trace += ", and then a text too long for a small string";
  // The first frame finds the goal met and begins the 0.1 s wait, which is three frames long, so
  // "c" comes in the fourth.
  RunFrames(3);
  EXPECT_EQ(trace, "b");
  RunFrames();
  EXPECT_EQ(trace, "c");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsFromInsideAndWithItsOwner) {
  const auto stopItself = [](RoutineTest* test) -> Routine {
    co_await NextFrame();
    // Stopping does not cut the routine off here: it runs on to its next co_await and is never
    // resumed from there.
    test->handle.Stop();
    test->trace += "stopped";
    co_await NextFrame();
    test->trace += " but went on";
  };
  const auto outliveOwner = [](RoutineTest* test) -> Routine {
    co_await WaitSeconds(1);
    test->trace += " and outlived";
  };
  // StartRoutine runs the routine up to its first wait before the handle is assigned, so the
  // routine must wait a frame before it uses the handle.
  handle = owner->StartRoutine(stopItself(this));
  owner->StartRoutine(outliveOwner(this));
  RunFrames(5);
  owner->GetNode()->Destroy();
  RunSeconds(2);
  EXPECT_EQ(trace, "stopped");
}

TEST_F(RoutineTest, RealTimeIgnoresTheScaleAndAnErrorEndsTheWholeChain) {
  const auto run = [](RoutineTest* test) -> Routine {
    co_await WaitRealSeconds(0.1f);
    co_await test->owner->DelayReal(0.1f, [test] { test->trace += "real"; });
    co_await test->Throw();
    test->trace += " after the error";
  };
  Time::SetScale(0);
  handle = owner->StartRoutine(run(this));
  // With the scale at 0 this delay never comes due, while the two real waits end after about 0.2
  // s.
  owner->Delay(0.1f, [this] { trace += " scaled"; });
  ExpectLoggedError("broken routine");
  RunSeconds(1);
  EXPECT_EQ(trace, "real");
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace Vantle
