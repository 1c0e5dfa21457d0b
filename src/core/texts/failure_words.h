// What the player is told of a failure: one row a cause, one column a way on that the popup offers.
#pragma once

#include <exception>

#include "base/failure_cause.h"

namespace Vantle {

class FileError;

enum class WayOn {
  // The popup offers to try again, and the title.
  Retry,
  // Only the title, which sets everything up again.
  Title,
  // The battle checkpoint: yes writes it again, no plays on without it.
  WriteAgain,
};

// Never null: a way on that a cause does not offer (a write again after the network failed) throws.
const char* FailureWords(FailureCause cause, WayOn way);

// A file that the device failed: its storage is full, or cannot be read, or written.
FailureCause CauseOf(const FileError& error);
// What stopped a step that threw: the device's storage, within whatever wraps it, or the memory; None for a fault of
// the client's own.
FailureCause CauseOf(const std::exception& error);
// The same for what was thrown and kept; None for nothing.
FailureCause CauseOf(const std::exception_ptr& error);

}  // namespace Vantle
