/*
 * Defines the texts and format patterns of the diamond shop, the login bonus and scouting, with
 * placeholders numbered in the order the caller passes the values.
 */
#include "core/texts/scouting.h"

namespace Vantle {

// Diamonds, login bonuses and scouting.
const char* const GameString::DiamondShopCountFormat = "{0}個";
const char* const GameString::DiamondShopPriceFormat = "￥{0}";
const char* const GameString::DiamondShopNotForSaleMessage =
    "ダイヤはここでは購入できません\n命令書やログインボーナスで手に入ります";
// Takes the start, then the end of the period.
const char* const GameString::LoginBonusPeriodFormat = "配布期間：{0} ～ {1}";
const char* const GameString::PremiumGachaConfirmMessageFormat =
    "ダイヤを{0}個消費して プレミアムスカウトを行いますか？";
const char* const GameString::FriendPointGachaConfirmMessageFormat =
    "フレンドポイントを{0}消費して フレンドスカウトを行いますか？";
const char* const GameString::ScoutOne = "1人スカウト";
// The counts are plain text and not placeholders, so they do not follow a change in the number
// drawn.
const char* const GameString::ScoutTen = "10+1人スカウト";
const char* const GameString::ScoutFriendTen = "2~10人スカウト";
const char* const GameString::SwitchToFriendScout = "フレンドスカウト";
const char* const GameString::SwitchToPremiumScout = "プレミアムスカウト";

}  // namespace Vantle
