#pragma once

// Texts of diamonds, login bonuses and scouting. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Diamonds, login bonuses and scouting.
extern const char* const DiamondShopCountFormat;
extern const char* const DiamondShopPriceFormat;
extern const char* const DiamondShopNotForSaleMessage;
extern const char* const LoginBonusPeriodFormat;
extern const char* const PremiumGachaConfirmMessageFormat;
extern const char* const FriendPointGachaConfirmMessageFormat;
extern const char* const ScoutOne;
extern const char* const ScoutTen;
extern const char* const ScoutFriendTen;
extern const char* const SwitchToFriendScout;
extern const char* const SwitchToPremiumScout;
}  // namespace GameString

}  // namespace Vantle
