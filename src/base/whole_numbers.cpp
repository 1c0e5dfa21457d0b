#include "base/whole_numbers.h"

#include <cmath>

#include "base/format.h"
#include "base/require.h"

namespace Vantle {
namespace {

// `whole` has no fraction. Every int is exact in a double, and so are both bounds.
int Checked(double whole) {
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) Fail(Format("no int holds {0}", whole));
  return static_cast<int>(whole);
}

}  // namespace

int TruncateToInt(double value) { return Checked(std::trunc(value)); }
int CeilToInt(double value) { return Checked(std::ceil(value)); }
int FloorToInt(double value) { return Checked(std::floor(value)); }
int RoundToInt(double value) { return Checked(std::round(value)); }

}  // namespace Vantle
