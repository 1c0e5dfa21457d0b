/*
 * Turns attribute texts into typed values, with the overload picked by the type of the target. The
 * vector and rectangle forms go through ParseNumbers, which hands each word to the float form, so
 * they share its strictness.
 */
#include "engine/layout/values.h"

#include <charconv>
#include <cmath>

#include "base/require.h"
#include "base/text.h"

namespace Vantle {
namespace {

[[noreturn]] void FailValue(std::string_view text, std::string_view expected) {
  Fail("'" + std::string(text) + "' is not " + std::string(expected));
}

// The number must fill the trimmed text: "12px", "+5", an empty text and a number out of range all
// give false. The target may have been written to even so, as with the 12 of "12px".
template <class T>
bool ReadWhole(std::string_view text, T& value) {
  text = Trim(text);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

// Both counts are inclusive. A bad word throws before the count is looked at.
std::vector<float> ParseNumbers(std::string_view text, size_t minCount, size_t maxCount) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text)) ParseValue(word, numbers.emplace_back());
  if (numbers.size() < minCount || numbers.size() > maxCount) FailValue(text, "the right count of numbers");
  return numbers;
}

void ParseValue(std::string_view text, bool& value) {
  // Unlike numbers, this is not trimmed: " true" throws.
  if (text != "true" && text != "false") FailValue(text, "true or false");
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
  if (!ReadWhole(text, value)) FailValue(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
  // from_chars also reads "inf" and "nan", which must not get into a layout.
  if (!ReadWhole(text, value) || !std::isfinite(value)) FailValue(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) { value = ReplaceAll(text, "\\n", "\n"); }

void ParseValue(std::string_view text, Vec2& value) {
  const auto numbers = ParseNumbers(text, 1, 2);
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto numbers = ParseNumbers(text, 1, 3);
  // With two numbers z comes from the old value: "2 3" read into {1, 1, 5} gives {2, 3, 5}.
  value = numbers.size() == 1 ? Vec3::All(numbers[0])
                              : Vec3{numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void ParseValue(std::string_view text, Rect& value) {
  const auto numbers = ParseNumbers(text, 4, 4);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ParseValue(std::string_view text, Color& value) {
  const auto color = Color::Parse(text);
  if (!color) FailValue(text, "a colour");
  value = *color;
}

}  // namespace Vantle
