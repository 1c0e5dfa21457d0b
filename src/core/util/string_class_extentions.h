/*
 * Wraps the emptiness tests, Format and the size and color tags as static functions that take the
 * text first. The tag functions return new strings, so they nest: the result of one can be the
 * message of the other.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace Vantle {

// Tests on a text, and the markup that labels understand.
struct StringClassExtentions {
  static bool IsNullOrEmpty(std::string_view self) { return self.empty(); }
  static bool IsNotNullOrEmpty(std::string_view self) { return !self.empty(); }

  template <class... Args>
  static std::string FormatString(std::string_view self, const Args&... args) {
    return Format(self, args...);
  }

  static std::string FormatSize(std::string_view message, int messageSize) {
    return Format("<size={0}>{1}</size>", messageSize, message);
  }
  // The message comes first here but second in the pattern: "Hi" and "red" give
  // "<color=red>Hi</color>".
  static std::string FormatColor(std::string_view message, std::string_view colorCode) {
    return Format("<color={0}>{1}</color>", colorCode, message);
  }
};

}  // namespace Vantle
