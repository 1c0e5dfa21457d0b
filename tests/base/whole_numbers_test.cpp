/*
 * Checks the rounding of floating-point numbers to int, and that a value whose result no int can
 * hold throws an InvariantError.
 */
#include "base/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/require.h"

namespace Vantle {
namespace {

TEST(WholeNumbers, RoundEachWayAndRefuseWhatNoIntHolds) {
  EXPECT_EQ(TruncateToInt(-2.7), -2);
  EXPECT_EQ(CeilToInt(2.1f), 3);
  EXPECT_EQ(FloorToInt(-2.1), -3);
  EXPECT_EQ(RoundToInt(2.5), 3);
  EXPECT_EQ(RoundToInt(-2.5), -3);
  // The limit applies to the rounded result: 2147483646.5 rounds up to the largest int and passes,
  // while 2147483647.5 below would give 2147483648 and throws.
  EXPECT_EQ(CeilToInt(2147483646.5), 2147483647);
  EXPECT_EQ(TruncateToInt(2147483647.9), 2147483647);
  EXPECT_EQ(FloorToInt(-2147483648.0), -2147483647 - 1);
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  for (const double value : {2147483648.0, -2147483649.0, 1e12, -1.5e14, Infinity, -Infinity, std::nan("")}) {
    EXPECT_THROW(CeilToInt(value), InvariantError) << value;
    EXPECT_THROW(TruncateToInt(value), InvariantError) << value;
  }
  EXPECT_THROW(CeilToInt(2147483647.5), InvariantError);
  EXPECT_THROW(FloorToInt(-2147483648.5), InvariantError);
}

}  // namespace
}  // namespace Vantle
