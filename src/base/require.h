// Checks for invariants: a broken one throws, and the frame loop logs it and goes on.
#pragma once

#include <stdexcept>
#include <string_view>

namespace Vantle {

class InvariantError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourcePlace {
  const char* File;
  int Line;

  static constexpr SourcePlace Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {file, line};
  }
};

// Throws an InvariantError with exactly this text.
[[noreturn]] void Fail(std::string_view text);

// Throws an InvariantError that names the place where something was absent.
[[noreturn]] void FailMissing(std::string_view what, SourcePlace where);

inline void Require(bool condition, std::string_view text) {
  if (!condition) Fail(text);
}

// What a pointer or an optional holds; throws when it holds nothing.
template <class Pointer>
decltype(auto) Deref(Pointer&& pointer, std::string_view what = "a required object",
                     SourcePlace where = SourcePlace::Here()) {
  if (!pointer) FailMissing(what, where);
  return *pointer;
}

// The pointer itself; throws when it is null.
template <class Pointer>
Pointer NotNull(Pointer pointer, std::string_view what = "a required object", SourcePlace where = SourcePlace::Here()) {
  if (!pointer) FailMissing(what, where);
  return pointer;
}

}  // namespace Vantle
