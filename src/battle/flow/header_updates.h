// Keeps the out-game header current while a battle hides it, so that it is right when it returns.
#pragma once

#include <string>

namespace Vantle {

// Takes over the action points of a reply and shows them. The time is Unix seconds as text; empty counts as 0.
void ApplyActionPoints(int stamina, const std::string& staminaTime);
void ApplyChargePoint(int chargePoint);
void ShowPlayerInHeader();

}  // namespace Vantle
