// The log. It prints only once enabled, but its listener always hears it. Safe on any thread.
#pragma once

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
