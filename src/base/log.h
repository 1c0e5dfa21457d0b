// The log. It prints only once enabled, but its listener always hears it. Safe on any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/format.h"

namespace Vantle::Log {

enum class Level { Info, Warning, Error };

class Listener {
 public:
  virtual void OnLog(Level level, std::string_view text) = 0;

 protected:
  ~Listener() = default;
};

void SetEnabled(bool enabled);
// Keeps warnings and errors, enabled or not, in a file at `path` too: once it would pass `mostBytes` it becomes
// `NAME.1.EXT`, so that two files at most are kept. What might be a secret is masked first. A file that cannot be
// opened or written is given up, never thrown. Empty for none.
void SetFile(const std::string& path, size_t mostBytes = size_t{1} << 20);
// The text with what might be a secret masked: the value after a word such as key, token, password or signature,
// and any long unbroken run of letters and digits, which is how keys, tokens and signatures look.
std::string Redacted(std::string_view text);
// Messages below this level are not printed.
void SetPrintLevel(Level level);
// Null for none. Answers the listener that was set before.
Listener* SetListener(Listener* listener);

void Write(Level level, std::string_view text);

// A text alone is logged as it stands; with arguments it is a pattern for Format.
template <class... Args>
void Info(std::string_view text, const Args&... arguments) {
  Write(Level::Info, sizeof...(Args) ? Format(text, arguments...) : text);
}

template <class... Args>
void Warning(std::string_view text, const Args&... arguments) {
  Write(Level::Warning, sizeof...(Args) ? Format(text, arguments...) : text);
}

template <class... Args>
void Error(std::string_view text, const Args&... arguments) {
  Write(Level::Error, sizeof...(Args) ? Format(text, arguments...) : text);
}

}  // namespace Vantle::Log
