// The outcome of one HTTP exchange.
#pragma once

#include <string>

#include "base/failure_cause.h"

namespace Vantle {

struct OriginalResponseDto {
  int resultCode = 0;                       // SUCCESS, FAILED, CONNECTION_ERROR or REQUEST_CLIENT_TIME_OUT.
  std::string jsonData;                     // The body, whatever its format. Empty after a failure.
  FailureCause cause = FailureCause::None;  // Why the exchange failed; None when it did not.

  bool errorFlag() const { return resultCode != 0; }
  const std::string& textData() const { return jsonData; }
};

}  // namespace Vantle
