// The popup for a request that has timed out, for callers that answer their own errors, and for any other failure whose
// way on is a retry or the title.
#pragma once

#include <string>

#include "base/handler.h"

namespace Vantle {

bool IsTimeOut(int resultCode);

// Going to the title must be confirmed; declining brings the first popup back.
void AskTitleOrRetry(int resultCode, const Handler<void()>& retry);
void AskTitleOrRetry(int resultCode, const std::string& message, const Handler<void()>& retry);

}  // namespace Vantle
