// Reads the values of layout attributes. Each function throws for a text that is not such a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace Vantle {

std::vector<float> ParseNumbers(std::string_view text, size_t minCount, size_t maxCount);

// A component can bind a field of any type for which it declares one more of these.
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);  // "\n" is a line break.
void ParseValue(std::string_view text, Vec2& value);         // One number stands for both.
void ParseValue(std::string_view text, Vec3& value);         // One number stands for all; two leave z alone.
void ParseValue(std::string_view text, Rect& value);
void ParseValue(std::string_view text, Color& value);

template <class T>
requires std::is_enum_v<T>
void ParseValue(std::string_view text, T& value) {
  int number = 0;
  ParseValue(text, number);
  value = static_cast<T>(number);
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  ParseValue(text, value.emplace());
}

}  // namespace Vantle
