// What the player is told of a failure: one row a cause, one column a way on that the popup offers.
#pragma once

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

// Never null.
const char* FailureWords(FailureCause cause, WayOn way);

// A file that the device failed: its storage is full, or cannot be read, or written.
FailureCause CauseOf(const FileError& error);

}  // namespace Vantle
