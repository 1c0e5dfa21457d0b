// Starts every test program: each test gets fresh static stores, the real clock, no planted fault, its own folder and a
// watched log, as in a process of its own, since ctest runs a suite's cases in one process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/planted_fault.h"
#include "base/static_store.h"
#include "base/store_changes.h"
#include "base/text.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

struct RunningTest {
  std::string directory;
  std::vector<std::string> messages, errors, expected, allowed;
  uint64_t refusedBefore = 0;
} runningTest;

class TestIsolation final : public testing::EmptyTestEventListener, public Log::Listener {
  void OnLog(Log::Level level, std::string_view text) override {
    runningTest.messages.emplace_back(text);
    if (level == Log::Level::Error) runningTest.errors.emplace_back(text);
  }

  void OnTestStart(const testing::TestInfo&) override {
    runningTest = {.directory = Files::MakeTemporaryDirectory(), .refusedBefore = StoreChanges::Refused()};
    setenv("XDG_DATA_HOME", (runningTest.directory + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (runningTest.directory + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (runningTest.directory + "/cache").c_str(), 1);
    Log::SetListener(this);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    ResetStaticStores();
    Clock::Restore();
    PlantedFaults::Clear();
    Log::SetListener(nullptr);
    Files::Remove(runningTest.directory);

    for (const std::string& error : runningTest.errors) {
      if (std::ranges::none_of(runningTest.allowed, [&](const auto& text) { return Contains(error, text); })) {
        ADD_FAILURE() << "unexpected error in the log: " << error;
      }
    }
    // Caught, or swallowed on the way, a store written outside a writer's scope is a fault all the same.
    const bool refusalsExpected = std::ranges::any_of(runningTest.allowed, [](const auto& text) {
      return !text.empty() && Contains(StoreWrittenOutsideScope().what(), text);
    });
    if (StoreChanges::Refused() != runningTest.refusedBefore && !refusalsExpected) {
      ADD_FAILURE() << StoreChanges::Refused() - runningTest.refusedBefore << " store changes outside a writer's scope";
    }
    for (const std::string& text : runningTest.expected) {
      if (std::ranges::none_of(runningTest.errors, [&](const auto& error) { return Contains(error, text); })) {
        ADD_FAILURE() << "no error in the log contains: " << text;
      }
    }
  }
};

}  // namespace

void AllowLoggedError(const std::string& text) { runningTest.allowed.push_back(text); }

void ExpectLoggedError(const std::string& text) {
  AllowLoggedError(text);
  runningTest.expected.push_back(text);
}

std::vector<std::string> LoggedMessages() { return runningTest.messages; }

const std::string& TestDirectory() { return runningTest.directory; }

}  // namespace Vantle

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Vantle::TestIsolation);
  return RUN_ALL_TESTS();
}
