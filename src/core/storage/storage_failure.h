// The word for a write that the device refused: its storage is full, or cannot be written at all.
#pragma once

#include "base/files.h"
#include "core/texts/errors.h"

namespace Vantle {

inline const char* StorageFailureMessage(const FileError& error) {
  return error.IsFull() ? GameString::StorageFullMessage : GameString::StorageUnwritableMessage;
}

// The same, where nothing that failed can be tried again by itself and the way on is the title, which sets everything
// up again.
inline const char* StorageFailureBackToTitleMessage(const FileError& error) {
  return error.IsFull() ? GameString::StorageFullBackToTitleMessage : GameString::StorageUnwritableBackToTitleMessage;
}

}  // namespace Vantle
