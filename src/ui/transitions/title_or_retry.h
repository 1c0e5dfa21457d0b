// The popup for a failed request whose caller answers its own errors, and for any other failure whose way on is a
// retry or the title.
#pragma once

#include <string>

#include "base/handler.h"
#include "data/wire/common_dto.h"

namespace Vantle {

// Whether the common policy asks this failed reply again: its cause alone says.
bool AsksAgain(const CommonResponseDto& reply);

// Going to the title must be confirmed; declining brings the first popup back. The words are the reply's cause's.
void AskTitleOrRetry(const CommonResponseDto& reply, const Handler<void()>& retry);
void AskTitleOrRetry(int resultCode, const std::string& message, const Handler<void()>& retry);

}  // namespace Vantle
