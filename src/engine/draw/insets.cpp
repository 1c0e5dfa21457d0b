/*
 * Reads one, two or four numbers as the insets of the four edges.
 */
#include "engine/draw/insets.h"

#include "base/require.h"
#include "engine/layout/values.h"

namespace Vantle {

void ParseValue(std::string_view text, Insets& value) {
  const std::vector<float> numbers = ParseNumbers(text, 1, 4);
  const size_t count = numbers.size();
  Require(count != 3, "expected one, two or four numbers");
  // Given 8 and 4, 2 % 2 picks 8 for Right and 3 % 2 picks 4 for Bottom.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

}  // namespace Vantle
