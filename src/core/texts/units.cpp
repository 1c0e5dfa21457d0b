/*
 * Defines the short labels and number patterns, some complete in themselves, some with
 * placeholders and some meant to stand beside a value. Several differ only by a sign, a space or a
 * prefix, so a swap compiles and shows up only on the screen.
 */
#include "core/texts/units.h"

namespace Vantle {

// Units, labels and number formats.
const char* const GameString::MoneyUnit = "ゴールド";
const char* const GameString::PossessionMoney = "所持";
const char* const GameString::ChargePointUnit = "ダイヤ";
const char* const GameString::LevelFormat = "Lv.{0}";
const char* const GameString::IDFormat = "ID:{0}";
// Level first, then its maximum: 5 and 50 give "Lv.5/50".
const char* const GameString::LevelAndMaxFormat = "Lv.{0}/{1}";
const char* const GameString::Zero = "0";
const char* const GameString::Max = "MAX";
const char* const GameString::PlusMax = "+MAX";
const char* const GameString::LevelMax = "Lv.MAX";
const char* const GameString::RankFormat = "Rank {0}";
const char* const GameString::CountFormat = "x{0}";
// Carries the x of CountFormat, for places that show "x5"; the one below is for bare numbers.
const char* const GameString::Count99Over = "x99+";
const char* const GameString::Count99Plus = "99+";
const char* const GameString::Percentage = "{0}%";
const char* const GameString::CharacterNumberFormat = "No.{0}";
const char* const GameString::CharacterVoice = "CV.";
// Ends in a space, because the amount comes right after it.
const char* const GameString::ActionPointPlus = "行動力 + ";
// The same pattern as Percentage under a second name; changing one leaves the other as it was.
const char* const GameString::RateFormat = "{0}%";
const char* const GameString::LuckFormat = "{0}/{1}";
const char* const GameString::BlockCountFormat = "ブロック{0}";
const char* const GameString::HitCountFormat = "HIT{0}";
const char* const GameString::ChargeCountFormat = "チャージ{0}";
const char* const GameString::FriendCountFormat = "{0} / {1}人";
const char* const GameString::User = "ユーザー";
const char* const GameString::Password = "パスワード";
const char* const GameString::HitpointShort = "HP";
const char* const GameString::TotalHitpointShort = "合計HP";
const char* const GameString::Attack = "攻撃";
const char* const GameString::AttackPower = "攻撃力";
const char* const GameString::RecoveryPower = "回復力";
const char* const GameString::Defence = "防御力";
const char* const GameString::TotalLuck = "合計直感";
const char* const GameString::SkillLevel = "スキルレベル";
const char* const GameString::LeaderSkill = "リーダースキル";
const char* const GameString::ActiveSkill = "アクティブスキル";
// Adds no sign of its own, since a negative number brings its minus: -5 gives "(-5)".
const char* const GameString::ParameterDifferenceMinus = "({0})";
// Adds the plus that a positive number lacks: 5 gives "(+5)", while -5 would give "(+-5)", so the
// caller picks the pattern by the sign.
const char* const GameString::ParameterDifferencePlus = "(+{0})";
const char* const GameString::ReinforceCountFormat = "+{0}";
// Case matters: MM is the month and mm the minutes.
const char* const GameString::DateFormat = "yyyy-MM-dd HH:mm";  // 24 hours: with no AM/PM mark, 18:30 read as 06:30.

// A thing that is not there: no skill, no passive skill.
const char* const GameString::None = "なし";

}  // namespace Vantle
