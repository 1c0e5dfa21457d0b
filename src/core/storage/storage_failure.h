// The word for a write that the device refused: its storage is full, or cannot be written at all.
#pragma once

#include "base/files.h"
#include "core/constants/game_string.h"

namespace Vantle {

inline const char* StorageFailureMessage(const FileError& error) {
  return error.IsFull() ? GameString::StorageFullMessage : GameString::StorageUnwritableMessage;
}

}  // namespace Vantle
