// The word for a file that the device failed: its storage is full, cannot be read, or cannot be written at all. Every
// failure of the device is told as its own, never as the signal's.
#pragma once

#include "base/files.h"
#include "core/texts/failure_words.h"

namespace Vantle {

inline const char* StorageFailureMessage(const FileError& error) { return FailureWords(CauseOf(error), WayOn::Retry); }

// The same, where nothing that failed can be tried again by itself and the way on is the title, which sets everything
// up again.
inline const char* StorageFailureBackToTitleMessage(const FileError& error) {
  return FailureWords(CauseOf(error), WayOn::Title);
}

}  // namespace Vantle
