#include "base/sliced_job.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Vantle {
namespace {

using Wall = std::chrono::steady_clock;

// A slice that is over at once reaches one pause point; while the owner has the time, the work stands still.
TEST(SlicedJobTest, RunsOnlyInTheTimeLentAndPausesWhereItMay) {
  std::vector<int> steps;
  bool ownerHasTheTime = true;
  bool ranAlongside = false;
  SlicedJob job([&] {
    for (int step = 0; step < 3; ++step) {
      SlicedJob::PausePoint();
      ranAlongside = ranAlongside || ownerHasTheTime;
      const SlicedJob::Hold whole;
      steps.push_back(step);
      SlicedJob::PausePoint();  // Held: no pause.
      steps.push_back(step);
    }
  });
  const auto slice = [&] {
    ownerHasTheTime = false;
    const bool ended = job.RunUntil(Wall::now() - std::chrono::seconds(1));
    ownerHasTheTime = true;
    return ended;
  };
  EXPECT_FALSE(slice());
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(slice());
  EXPECT_EQ(steps, (std::vector{0, 0}));
  EXPECT_FALSE(slice());
  EXPECT_EQ(steps, (std::vector{0, 0, 1, 1}));
  EXPECT_TRUE(slice());
  EXPECT_EQ(steps.size(), 6U);
  EXPECT_FALSE(ranAlongside);
  EXPECT_TRUE(job.HasEnded() && !job.HasFailed());
  SlicedJob::PausePoint();  // Outside any job: nothing.
}

TEST(SlicedJobTest, FinishRunsTheRestAndThrowsWhatTheWorkThrew) {
  int reached = 0;
  SlicedJob job([&] {
    for (; reached < 100; ++reached) SlicedJob::PausePoint();
    throw std::out_of_range("the hundredth row");
  });
  job.RunUntil(Wall::now());
  EXPECT_LT(reached, 100);
  EXPECT_THROW(job.Finish(), std::out_of_range);
  EXPECT_EQ(reached, 100);
  EXPECT_TRUE(job.HasEnded() && job.HasFailed());
}

// Dropped half done, the work unwinds before the job is gone, and no handler of faults on its way stops that.
TEST(SlicedJobTest, AJobDroppedHalfDoneUnwindsItsWork) {
  struct Guard {
    bool& unwound;
    ~Guard() { unwound = true; }
  };
  bool unwound = false;
  bool caught = false;
  int reached = 0;
  auto job = std::make_unique<SlicedJob>([&] {
    const Guard guard{unwound};
    try {
      for (;; ++reached) SlicedJob::PausePoint();
    } catch (const std::exception&) {
      caught = true;
    }
  });
  job->RunUntil(Wall::now() - std::chrono::seconds(1));
  job->RunUntil(Wall::now() - std::chrono::seconds(1));
  EXPECT_FALSE(unwound);
  job.reset();
  EXPECT_TRUE(unwound);
  EXPECT_FALSE(caught);
  EXPECT_EQ(reached, 1);

  SlicedJob neverStarted([&] { reached = -1; });
  EXPECT_EQ(reached, 1);
}

// Jobs are served in turn until the time is up or none is left; between slices the loop does its own waiting work.
TEST(SlicedJobTest, SpareTimeServesTheWaitingJobsInTurn) {
  std::vector<char> order;
  const auto makeJob = [&](char name, int pauses) {
    return std::make_shared<SlicedJob>([&order, name, pauses] {
      for (int pause = 0; pause < pauses; ++pause) {
        order.push_back(name);
        SlicedJob::PausePoint();
      }
    });
  };
  const auto first = makeJob('a', 2);
  auto dropped = makeJob('x', 2);
  const auto second = makeJob('b', 1);
  SpareTime::Lend(first);
  SpareTime::Lend(dropped);
  SpareTime::Lend(second);
  dropped.reset();
  EXPECT_TRUE(SpareTime::IsWanted());

  int polls = 0;
  const auto start = Wall::now();
  SpareTime::Give(start + std::chrono::seconds(30), std::chrono::microseconds(0), [&] { ++polls; });
  EXPECT_LT(Wall::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(order, (std::vector{'a', 'a', 'b'}));
  EXPECT_EQ(polls, 5);  // a's work to its first pause, to its second, and to its end; b's to its pause and end.
  EXPECT_TRUE(first->HasEnded() && second->HasEnded());
  EXPECT_FALSE(SpareTime::IsWanted());

  const auto late = makeJob('c', 1);
  SpareTime::Lend(late);
  SpareTime::Give(Wall::now() - std::chrono::seconds(1), std::chrono::milliseconds(1), [&] { ++polls; });
  EXPECT_FALSE(late->HasEnded());
  EXPECT_EQ(polls, 5);
}

}  // namespace
}  // namespace Vantle
