/*
 * Pins down how lotteries, ranges and shuffles consume random numbers, since a repeated seed gives
 * the same results only if the number and order of draws stay the same. Script queues the values
 * that the next draws return, and DrawCount tells how many were taken, scripted ones included.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "core/random/list_utility.h"
#include "core/random/math_util.h"

namespace Vantle {
namespace {

TEST(MathUtil, CertainLotteriesTakeNoDraw) {
  EXPECT_FALSE(MathUtil::DrawLots(0));
  EXPECT_FALSE(MathUtil::DrawLots(-5.0f));
  EXPECT_TRUE(MathUtil::DrawLots(100));
  EXPECT_TRUE(MathUtil::DrawLots(100.0f));
  EXPECT_EQ(MathUtil::DrawCount(), 0);
  // An empty range still takes a draw, unlike the certain lotteries above.
  EXPECT_EQ(MathUtil::Random(3, 0), 3);
  EXPECT_EQ(MathUtil::DrawCount(), 1);
}

TEST(MathUtil, LotteriesWinBelowTheTruncatedRate) {
  // Whole rates compare directly: 29 wins at 30 and 30 loses. Fractional rates count in
  // hundredths, cut off: 12.345 becomes 1234, so 1233 wins and 1234 loses. 0.005 becomes 0, so
  // even a draw of 0 loses, but the draw is taken, which makes seven.
  MathUtil::Script({29, 30, 1233, 1234, 9998, 9999, 0});
  EXPECT_TRUE(MathUtil::DrawLots(30));
  EXPECT_FALSE(MathUtil::DrawLots(30));
  EXPECT_TRUE(MathUtil::DrawLots(12.345f));
  EXPECT_FALSE(MathUtil::DrawLots(12.345f));
  EXPECT_TRUE(MathUtil::DrawLots(99.99f));
  EXPECT_FALSE(MathUtil::DrawLots(99.99f));
  EXPECT_FALSE(MathUtil::DrawLots(0.005f));
  EXPECT_EQ(MathUtil::DrawCount(), 7);
}

TEST(MathUtil, ASeedRepeatsEvenDrawsThatAShuffleDoesNotDisturb) {
  const auto tally = [](bool shuffleBetween) {
    MathUtil::Seed(42);
    std::map<int, int> counts;
    for (int i = 0; i < 7000; ++i) {
      // Random takes a start and a count, so this yields 3 to 9, about 1000 times each in 7000
      // draws.
      ++counts[MathUtil::Random(3, 7)];
      if (shuffleBetween) ListUtility::Shuffle<int>({1, 2, 3});
    }
    return counts;
  };
  const auto counts = tally(false);
  EXPECT_EQ(counts, tally(true));
  ASSERT_EQ(counts.size(), 7u);
  EXPECT_EQ(counts.begin()->first, 3);
  for (const auto& entry : counts) EXPECT_NEAR(entry.second, 1000, 120);
}

// A battle's generator and the process's never take each other's draws, scripted or not.
TEST(MathUtil, DrawsFromTheGeneratorItIsHanded) {
  RandomGenerator battle(7);
  const RandomGenerator untouched(7);
  battle.Script({29, 30});
  MathUtil::Script({99});
  EXPECT_TRUE(MathUtil::DrawLots(battle, 30));
  EXPECT_FALSE(MathUtil::DrawLots(battle, 30));
  EXPECT_TRUE(battle == untouched);  // Scripted draws leave the state alone.
  // Its first unscripted draw equals the first of a fresh generator with the same seed.
  EXPECT_EQ(MathUtil::Random(battle, 3, 5), 3 + RandomGenerator(7).Next(5));
  EXPECT_EQ(battle.DrawCount(), 3);
  EXPECT_EQ(MathUtil::DrawCount(), 0);
  EXPECT_EQ(MathUtil::Random(0, 100), 99);
  // NaN loses without taking a draw.
  EXPECT_FALSE(MathUtil::DrawLots(battle, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(battle.DrawCount(), 3);
}

TEST(MathUtil, TruncatesTowardZero) {
  EXPECT_EQ(MathUtil::Truncate(1.239, 2), 1.23);
  // Rounding down would give -1.24 here.
  EXPECT_EQ(MathUtil::Truncate(-1.239, 2), -1.23);
}

TEST(ListUtility, ShuffleSwapsWithTheFrontOfTheList) {
  // With two elements: the first swaps with either, and the second then always swaps with the first.
  for (std::uint64_t seed = 0; seed < 8; ++seed) {
    RandomGenerator random(seed);
    const bool firstStays = RandomGenerator(seed).Next(2) == 0;
    // If the first stays, {1, 2} is unchanged until the second swap makes it {2, 1}; otherwise the
    // two swaps cancel out.
    EXPECT_EQ(ListUtility::Shuffle<int>({1, 2}, &random), (firstStays ? std::vector{2, 1} : std::vector{1, 2}));
  }
}

}  // namespace
}  // namespace Vantle
