#include "base/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Vantle {
namespace {

// Parts added while others run each run once, on several threads; a part that throws stops those that have not begun,
// and its exception comes out of Finish, which still waits for the parts that had begun.
TEST(SideBySide, RunsEachPartOnceAndStopsAtTheFirstThatThrows) {
  constexpr size_t Parts = 2'000;
  for (const size_t workers : {1, 4}) {
    std::vector<std::atomic<int>> runs(Parts);
    SideBySide parts(workers);
    for (size_t part = 0; part < Parts; ++part) parts.Add([&runs, part] { ++runs[part]; });
    parts.Finish();
    for (size_t part = 0; part < Parts; ++part) ASSERT_EQ(runs[part], 1) << workers << " " << part;
  }
  std::atomic<int> ran = 0;
  SideBySide parts(4);
  parts.Add([] { throw std::runtime_error("the part failed"); });
  while (!parts.HasFailed()) std::this_thread::yield();
  for (int part = 0; part < 100; ++part) parts.Add([&] { ++ran; });
  EXPECT_THROW(parts.Finish(), std::runtime_error);
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace Vantle
