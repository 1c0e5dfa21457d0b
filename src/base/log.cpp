#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

namespace Vantle::Log {
namespace {

std::atomic<bool> isEnabled = false;
std::atomic<Level> printLevel = Level::Info;
std::recursive_mutex listenerMutex;
Listener* currentListener = nullptr;

void Print(Level level, std::string_view text) {
  static spdlog::logger logger("vantle", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace

void SetEnabled(bool enabled) { isEnabled = enabled; }

void SetPrintLevel(Level level) { printLevel = level; }

Listener* SetListener(Listener* listener) {
  const std::lock_guard lock(listenerMutex);
  return std::exchange(currentListener, listener);
}

void Write(Level level, std::string_view text) {
  if (isEnabled && level >= printLevel) Print(level, text);
  const std::lock_guard lock(listenerMutex);
  if (currentListener) currentListener->OnLog(level, text);
}

}  // namespace Vantle::Log
