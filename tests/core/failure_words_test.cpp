#include <gtest/gtest.h>

#include <cerrno>
#include <exception>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "core/texts/failure_words.h"

namespace Vantle {
namespace {

bool Says(const char* words, const char* part) { return std::string(words).find(part) != std::string::npos; }

// Every cause has words for the retry and for the title, which blame the signal exactly where the exchange itself
// failed, and which no other cause shares but the signal's; only the device's own causes can ask to write again.
TEST(FailureWords, EveryCauseHasItsOwnRowAndNoneFallsBackToAnother) {
  std::set<std::string> retries;
  for (int i = 0; i < static_cast<int>(FailureCause::Count); ++i) {
    const auto cause = static_cast<FailureCause>(i);
    SCOPED_TRACE(i);
    const char* retry = FailureWords(cause, WayOn::Retry);
    const char* title = FailureWords(cause, WayOn::Title);
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Says(retry, "電波"), BlamesTheSignal(cause)) << retry;
    EXPECT_EQ(Says(title, "電波"), BlamesTheSignal(cause)) << title;
    if (!BlamesTheSignal(cause)) {
      EXPECT_TRUE(retries.insert(retry).second) << "shared: " << retry;
    }
    const bool device = cause == FailureCause::DeviceFull || cause == FailureCause::DeviceUnreadable ||
                        cause == FailureCause::DeviceUnwritable;
    if (device) {
      EXPECT_TRUE(Says(FailureWords(cause, WayOn::WriteAgain), "端末")) << i;
    } else {
      EXPECT_THROW(FailureWords(cause, WayOn::WriteAgain), std::logic_error);
    }
  }
  EXPECT_THROW(FailureWords(FailureCause::Count, WayOn::Retry), std::out_of_range);
}

template <class Inner>
FailureCause CauseWrapped(const Inner& inner) {
  try {
    try {
      throw inner;
    } catch (...) {
      std::throw_with_nested(std::runtime_error("popups/home_notices.xml:21: src: cannot read"));
    }
  } catch (const std::exception& outer) {
    return CauseOf(outer);
  }
  return FailureCause::Count;
}

// A file error that a loader wrapped in its own, with the file and line of a layout, is still the device's.
TEST(FailureWords, AThrownFailureIsTheDevicesOrTheMemorysWithinWhateverWrapsIt) {
  EXPECT_EQ(CauseOf(FileError("cannot read x", EIO, true)), FailureCause::DeviceUnreadable);
  EXPECT_EQ(CauseOf(std::bad_alloc()), FailureCause::OutOfMemory);
  EXPECT_EQ(CauseOf(std::runtime_error("a fault")), FailureCause::None);
  EXPECT_EQ(CauseWrapped(FileError("cannot read x", EIO, true)), FailureCause::DeviceUnreadable);
  EXPECT_EQ(CauseWrapped(FileError("cannot write x", ENOSPC)), FailureCause::DeviceFull);
  EXPECT_EQ(CauseWrapped(std::bad_alloc()), FailureCause::OutOfMemory);
  EXPECT_EQ(CauseWrapped(std::runtime_error("a fault")), FailureCause::None);
}

}  // namespace
}  // namespace Vantle
