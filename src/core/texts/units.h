#pragma once

// Units, labels and number formats that many pages share. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Units, labels and number formats.
extern const char* const MoneyUnit;
extern const char* const PossessionMoney;
extern const char* const ChargePointUnit;
extern const char* const LevelFormat;
extern const char* const IDFormat;
extern const char* const LevelAndMaxFormat;
extern const char* const Zero;
extern const char* const Max;
extern const char* const PlusMax;
extern const char* const LevelMax;
extern const char* const RankFormat;
extern const char* const CountFormat;
extern const char* const Count99Over;
extern const char* const Count99Plus;
extern const char* const Percentage;
extern const char* const CharacterNumberFormat;
extern const char* const CharacterVoice;
extern const char* const ActionPointPlus;
extern const char* const RateFormat;
extern const char* const LuckFormat;
extern const char* const BlockCountFormat;
extern const char* const HitCountFormat;
extern const char* const ChargeCountFormat;
extern const char* const FriendCountFormat;
extern const char* const User;
extern const char* const Password;
extern const char* const HitpointShort;
extern const char* const TotalHitpointShort;
extern const char* const Attack;
extern const char* const AttackPower;
extern const char* const RecoveryPower;
extern const char* const Defence;
extern const char* const TotalLuck;
extern const char* const SkillLevel;
extern const char* const LeaderSkill;
extern const char* const ActiveSkill;
extern const char* const ParameterDifferenceMinus;
extern const char* const ParameterDifferencePlus;
extern const char* const ReinforceCountFormat;
extern const char* const DateFormat;

// A thing that is not there: no skill, no passive skill.
extern const char* const None;
}  // namespace GameString

}  // namespace Vantle
