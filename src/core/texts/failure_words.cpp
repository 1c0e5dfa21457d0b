#include "core/texts/failure_words.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "core/texts/errors.h"
#include "core/texts/messages.h"

namespace Vantle {
namespace {

struct Words {
  FailureCause Cause;
  const char* Retry;
  const char* Title;
  const char* WriteAgain;  // Null where nothing is written.
};

using namespace GameString;
using enum FailureCause;

// One row a cause. The signal is blamed only where the exchange itself failed.
const std::array<Words, 13> Table{{
    {None, ReplyFailureRetryMessage, ClientFailureBackToTitleMessage, nullptr},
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
  const auto row = std::ranges::find(Table, cause, &Words::Cause);
  const Words& words = row != Table.end() ? *row : Table.front();
  switch (way) {
    case WayOn::Retry: return words.Retry;
    case WayOn::Title: return words.Title;
    case WayOn::WriteAgain: return words.WriteAgain ? words.WriteAgain : words.Retry;
  }
  return words.Title;
}

FailureCause CauseOf(const FileError& error) {
  if (error.IsFull()) return DeviceFull;
  return error.WhileReading ? DeviceUnreadable : DeviceUnwritable;
}

}  // namespace Vantle
