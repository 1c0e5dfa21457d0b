#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <regex>

namespace Vantle::Log {
namespace {

std::atomic<bool> isEnabled = false;
std::atomic<Level> printLevel = Level::Info;
std::recursive_mutex listenerMutex;
Listener* currentListener = nullptr;

constexpr spdlog::level::level_enum SpdlogLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

void Print(Level level, std::string_view text) {
  static spdlog::logger logger("vantle", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger.log(SpdlogLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

std::mutex fileMutex;
std::unique_ptr<spdlog::logger> fileLogger;

void Keep(Level level, std::string_view text) {
  if (level == Level::Info) return;
  const std::lock_guard lock(fileMutex);
  if (!fileLogger) return;
  try {
    fileLogger->log(SpdlogLevels[static_cast<int>(level)], Redacted(text));
  } catch (const std::exception& error) {
    std::cerr << "The log file is given up: " << error.what() << "\n";
    fileLogger.reset();
  }
}

}  // namespace

void SetFile(const std::string& path, size_t mostBytes) {
  const std::lock_guard lock(fileMutex);
  fileLogger.reset();
  if (path.empty()) return;
  try {
    // The folder is the game's own and only its player reads it: a message may still hold what was not masked.
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
      fs::create_directories(folder);
      fs::permissions(folder, fs::perms::owner_all);
    }
    if (const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); file >= 0) close(file);
    fileLogger = std::make_unique<spdlog::logger>(
        "vantle-file", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, mostBytes, 1));
    fileLogger->flush_on(spdlog::level::warn);
  } catch (const std::exception& error) {
    std::cerr << "No log file at " << path << ": " << error.what() << "\n";
    fileLogger.reset();
  }
}

std::string Redacted(std::string_view text) {
  static const std::regex named(
      R"(((?:key|token|pass|secret|sig|auth|nonce|uuid|session|cookie|credential)[A-Za-z_]*["']?\s*[:=]\s*["']?))"
      R"((?:bearer\s+)?[^\s"',;&}]+)",
      std::regex::icase);
  // Not across a slash, so that a path keeps its folders.
  static const std::regex longRun(R"([A-Za-z0-9+_=-]{20,})");
  const std::string masked = std::regex_replace(std::string(text), named, "$1***");
  return std::regex_replace(masked, longRun, "***");
}

void SetEnabled(bool enabled) { isEnabled = enabled; }

void SetPrintLevel(Level level) { printLevel = level; }

Listener* SetListener(Listener* listener) {
  const std::lock_guard lock(listenerMutex);
  return std::exchange(currentListener, listener);
}

void Write(Level level, std::string_view text) {
  if (isEnabled && level >= printLevel) Print(level, text);
  Keep(level, text);
  const std::lock_guard lock(listenerMutex);
  if (currentListener) currentListener->OnLog(level, text);
}

}  // namespace Vantle::Log
