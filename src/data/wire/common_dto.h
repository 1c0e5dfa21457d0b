// What every request and every reply carries.
#pragma once

#include <string>

#include "base/failure_cause.h"
#include "base/fields.h"

namespace Vantle {

// Each request record also names its endpoint's `Path` and its `Response` record, for client and server alike.
struct CommonRequestDto {
  static constexpr const char* BuildVersion = "1.3.0";

  std::string buildVersion = BuildVersion;
  VANTLE_FIELDS(buildVersion)
};

// A member that a reply omits keeps its default; a nested record sent as null is absent.
struct CommonResponseDto {
  int resultCode = 0;      // A ResultCode.
  std::string serverTime;  // Local date and time.
  std::string errorData;
  // Whether the client made this record itself, for an exchange that brought no reply it could read. Never sent or
  // read: a code that came from the server is the server's word, even where the client has a code of that number.
  bool IsMadeByClient = false;
  // Why the client made it. Never sent or read either.
  FailureCause Cause = FailureCause::None;
  VANTLE_FIELDS(resultCode, serverTime, errorData)
};

}  // namespace Vantle
