// The battle that the rules' tests play on.
#pragma once

#include "battle/rules/battle.h"

namespace Vantle {

// Empty again after the static stores are reset, as they are before each test.
Battle& TestBattle();

}  // namespace Vantle
