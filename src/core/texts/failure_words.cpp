#include "core/texts/failure_words.h"

#include <array>
#include <cstddef>
#include <exception>
#include <new>
#include <stdexcept>

#include "base/files.h"
#include "core/texts/errors.h"
#include "core/texts/messages.h"

namespace Vantle {
namespace {

struct Words {
  FailureCause Cause;
  const char* Retry;
  const char* Title;
  const char* WriteAgain;  // Only where the device failed a write of the player's own.
};

using namespace GameString;
using enum FailureCause;

constexpr size_t CauseCount = static_cast<size_t>(Count);

// One row a cause, in the order of the causes; a row left out or out of place throws where it is asked for. The signal
// is blamed only where the exchange itself failed.
const std::array<Words, CauseCount> Table{{
    {None, ReplyFailureRetryMessage, ReplyTakeInFailureBackToTitleMessage, nullptr},
    {NoConnection, ServerRequestErrorRetryMessage, ServerRequestErrorBackToTitleMessage, nullptr},
    {Cut, ServerRequestErrorRetryMessage, ServerRequestErrorBackToTitleMessage, nullptr},
    {TimedOut, ServerRequestErrorRetryMessage, ServerRequestErrorBackToTitleMessage, nullptr},
    {TooLarge, TooLargeReplyRetryMessage, TooLargeReplyBackToTitleMessage, nullptr},
    {Damaged, UnreadableReplyRetryMessage, UnreadableReplyBackToTitleMessage, nullptr},
    {OutOfMemory, OutOfMemoryRetryMessage, OutOfMemoryBackToTitleMessage, nullptr},
    {ServerFailed, ServerFailedRetryMessage, ServerFailedBackToTitleMessage, nullptr},
    {ServerUnsure, ServerUnsureRetryMessage, ServerUnsureBackToTitleMessage, nullptr},
    {ServerCode, RequestRefusedBackToTitleMessage, RequestRefusedBackToTitleMessage, nullptr},
    {DeviceFull, StorageFullMessage, StorageFullBackToTitleMessage, CheckpointStorageFullMessage},
    {DeviceUnreadable, StorageUnreadableMessage, StorageUnreadableBackToTitleMessage,
     CheckpointStorageUnreadableMessage},
    {DeviceUnwritable, StorageUnwritableMessage, StorageUnwritableBackToTitleMessage,
     CheckpointStorageUnwritableMessage},
}};

}  // namespace

const char* FailureWords(FailureCause cause, WayOn way) {
  const auto index = static_cast<size_t>(cause);
  if (index >= CauseCount) throw std::out_of_range("a failure without a cause");
  const Words& words = Table[index];
  if (words.Cause != cause) throw std::logic_error("the words of a failure are out of place");
  const char* said = nullptr;
  switch (way) {
    case WayOn::Retry: said = words.Retry; break;
    case WayOn::Title: said = words.Title; break;
    case WayOn::WriteAgain: said = words.WriteAgain; break;
  }
  if (!said) throw std::logic_error("no words for this way on after this failure");
  return said;
}

FailureCause CauseOf(const FileError& error) {
  if (error.IsFull()) return DeviceFull;
  return error.WhileReading ? DeviceUnreadable : DeviceUnwritable;
}

// A file error that a loader wrapped in its own, naming where, is still the device's.
FailureCause CauseOf(const std::exception& error) {
  if (const auto* fileError = dynamic_cast<const FileError*>(&error)) return CauseOf(*fileError);
  if (dynamic_cast<const std::bad_alloc*>(&error)) return OutOfMemory;
  if (const auto* wrapper = dynamic_cast<const std::nested_exception*>(&error)) return CauseOf(wrapper->nested_ptr());
  return None;
}

FailureCause CauseOf(const std::exception_ptr& error) {
  if (!error) return None;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    return CauseOf(thrown);
  } catch (...) {
    return None;
  }
}

}  // namespace Vantle
