// The one way from a floating-point number to an int. A value that no int holds, NaN among them, is a broken
// invariant: a cast would be undefined, and would leave a stat of -2147483648 in the release build.
#pragma once

namespace Vantle {

// Toward zero, as a cast.
int TruncateToInt(double value);
int CeilToInt(double value);
int FloorToInt(double value);
// Halves away from zero.
int RoundToInt(double value);

}  // namespace Vantle
