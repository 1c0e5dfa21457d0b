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
#include <optional>

namespace Vantle::Log {
namespace {

std::atomic<bool> isEnabled = false;
std::atomic<Level> printLevel = Level::Info;
std::recursive_mutex listenerMutex;
Listener* currentListener = nullptr;

constexpr spdlog::level::level_enum SpdlogLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

// Masking is a scan of its own, once along the text and with no recursion: a text from a server can be a megabyte of
// letters, and a backtracking matcher needs a frame of the stack for each of them.

// Names whose value is masked, also inside a longer name such as backupKey or sessionToken. In lower case: a name
// matches in any case.
constexpr std::string_view SecretWords[] = {"key",   "token", "pass",    "secret", "sig",       "auth",
                                            "nonce", "uuid",  "session", "cookie", "credential"};
// A run of letters and digits this long is how keys, tokens and signatures look.
constexpr size_t ShortestSecretRun = 20;
constexpr std::string_view Mask = "***";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsQuote(char c) { return c == '"' || c == '\''; }
// A value ends at a blank, a quote or a separator of fields.
bool IsValueByte(char c) { return !IsBlank(c) && std::string_view("\"',;&}").find(c) == std::string_view::npos; }
// Not a slash, so that a path keeps its folders.
bool IsRunByte(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || std::string_view("+_=-").find(c) != std::string_view::npos;
}

bool StartsWithWord(std::string_view text, size_t at, std::string_view lowerWord) {
  if (text.size() - at < lowerWord.size()) return false;
  for (size_t i = 0; i < lowerWord.size(); ++i) {
    const char c = text[at + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerWord[i]) return false;
  }
  return true;
}

size_t SecretWordAt(std::string_view text, size_t at) {
  for (const std::string_view word : SecretWords) {
    if (StartsWithWord(text, at, word)) return word.size();
  }
  return 0;
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

size_t SkipQuote(std::string_view text, size_t at) { return at < text.size() && IsQuote(text[at]) ? at + 1 : at; }

// What is masked after a name that ends at `at`: past an optional quote, a `:` or `=` between blanks and another
// optional quote, a value of one byte at least, with the "Bearer " before it if it has one.
struct Value {
  size_t From, End;
};

size_t ValueEnd(std::string_view text, size_t at) {
  while (at < text.size() && IsValueByte(text[at])) ++at;
  return at;
}

std::optional<Value> ValueAfter(std::string_view text, size_t at) {
  at = SkipBlanks(text, SkipQuote(text, at));
  if (at == text.size() || (text[at] != ':' && text[at] != '=')) return std::nullopt;
  at = SkipQuote(text, SkipBlanks(text, at + 1));
  constexpr std::string_view Bearer = "bearer";
  if (StartsWithWord(text, at, Bearer) && at + Bearer.size() < text.size() && IsBlank(text[at + Bearer.size()])) {
    const size_t token = SkipBlanks(text, at + Bearer.size());
    if (const size_t end = ValueEnd(text, token); end > token) return Value{at, end};
  }
  if (const size_t end = ValueEnd(text, at); end > at) return Value{at, end};
  return std::nullopt;
}

std::string MaskedNamedValues(std::string_view text) {
  std::string masked;
  size_t copied = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t word = SecretWordAt(text, at);
    if (word == 0) {
      ++at;
      continue;
    }
    size_t nameEnd = at + word;
    while (nameEnd < text.size() && (IsLetter(text[nameEnd]) || text[nameEnd] == '_')) ++nameEnd;
    const std::optional<Value> value = ValueAfter(text, nameEnd);
    // Every secret word that starts inside this name ends with it, and finds no value either.
    if (!value) {
      at = nameEnd;
      continue;
    }
    masked.append(text.substr(copied, value->From - copied)).append(Mask);
    copied = at = value->End;
  }
  return masked.append(text.substr(copied));
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Words of letters joined in camel case, as the names of scenes, classes and fields are: sceneName,
// CharacterDetailScene. Keys and tokens mix in digits, or capitals that no small letter follows.
bool IsCamelCaseName(std::string_view run) {
  int words = 0;
  for (size_t at = 0; at < run.size();) {
    if (!IsLetter(run[at]) || (at > 0 && IsLower(run[at]))) return false;
    size_t end = at + 1;
    while (end < run.size() && IsLower(run[end])) ++end;
    if (end == at + 1) return false;
    ++words;
    at = end;
  }
  return words >= 2;
}

std::string MaskedLongRuns(std::string_view text) {
  std::string masked;
  for (size_t at = 0; at < text.size();) {
    size_t end = at;
    while (end < text.size() && IsRunByte(text[end])) ++end;
    if (end - at >= ShortestSecretRun && !IsCamelCaseName(text.substr(at, end - at))) {
      masked.append(Mask);
    } else {
      masked.append(text.substr(at, end - at));
      if (end < text.size()) masked.push_back(text[end]);
      ++end;
    }
    at = end;
  }
  return masked;
}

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

std::string Redacted(std::string_view text) { return MaskedLongRuns(MaskedNamedValues(text)); }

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
