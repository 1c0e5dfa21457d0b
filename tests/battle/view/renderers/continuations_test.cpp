/*
 * Checks the helpers that chain callbacks: listeners that hear one event, and lists of work run in
 * turn or together. The work either reports at once or leaves its handler in a list, so the test
 * decides when, and how often, it reports.
 */
#include "battle/view/renderers/continuations.h"

#include <gtest/gtest.h>

namespace Vantle {
namespace {

TEST(Continuations, OnNextLeavesOtherListenersAndThoseAddedDuringTheCall) {
  Handler<void(int)> event;
  std::string heard;
  OnNext(event, [&] {
    heard += 'a';
    OnNext(event, [&] { heard += 'c'; });
  });
  OnNext(event, [&] { heard += 'b'; });
  // The first event reaches a and b; c, added during that call, hears only the second, and the
  // third reaches nobody.
  event(0);
  EXPECT_EQ(heard, "ab");
  event(0);
  event(0);
  EXPECT_EQ(heard, "abc");
}

TEST(Continuations, WorkThatReportsAtOnceOrTwiceContinuesOnce) {
  std::vector<Handler<>> pending;
  const auto work = [&](bool atOnce, const Handler<>& done) { atOnce ? done() : pending.push_back(done); };
  int completions = 0;

  OneAfterAnother(std::vector{true, false, false}, work, [&] { ++completions; });
  ASSERT_EQ(pending.size(), 1u);
  pending[0]();
  // The repeated report must not start the third piece of work again, which would leave three
  // handlers pending.
  pending[0]();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(completions, 0);
  pending[1]();
  EXPECT_EQ(completions, 1);

  pending.clear();
  SideBySide(std::vector{true, false, false}, work, [&] { ++completions; });
  pending[1]();
  // A second report of one piece must not stand in for the piece that is still out.
  pending[1]();
  EXPECT_EQ(completions, 1);
  pending[0]();
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace Vantle
