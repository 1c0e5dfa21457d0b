// The one text formatter: "{0}", "{0:D6}" (zero-padded), "{0:f2}" (fixed decimals), "{0:N0}" (grouped thousands),
// "{{" and "}}". Without a style a float prints up to 7 significant digits and an enumeration its number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantle {

class FormatArgument {
 public:
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
      : kind(Kind::Integer), integer(static_cast<int64_t>(value)) {}
  FormatArgument(bool value) : text(value ? "True" : "False") {}
  FormatArgument(float value) : kind(Kind::Single), real(value) {}
  FormatArgument(double value) : kind(Kind::Double), real(value) {}
  FormatArgument(const char* value) : text(value) {}
  FormatArgument(std::string_view value) : text(value) {}
  FormatArgument(const std::string& value) : text(value) {}

  std::string ToString(std::string_view style) const;

 private:
  enum class Kind { Text, Integer, Single, Double };

  Kind kind = Kind::Text;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;
};

// A placeholder that names no argument stays in the text as written: patterns also come from the server.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

inline std::string ToText(const FormatArgument& value) { return value.ToString({}); }

// The whole text as a number, blanks around it and a sign allowed; nothing when it is none or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Vantle
