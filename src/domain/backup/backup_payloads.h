#pragma once

// The results that the account take-over screens show.

#include <string>

namespace Vantle {

struct TakeOverResultPayload {
  bool IsSuccess = false;
  std::string Message;
};

// Account credentials: never log them.
struct GenerateBackupKeyResultPayload {
  std::string BackupKey;
  std::string Password;
};

}  // namespace Vantle
