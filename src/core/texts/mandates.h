#pragma once

// Texts of mandates. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Mandates.
extern const char* const MandateProgressFormat;
extern const char* const MandateLimitDateFormat;
extern const char* const MandateCompletedDateFormat;
extern const char* const MandateReceivedDateFormat;
extern const char* const MandateCompleteIconTapMessage;
extern const char* const MandateBalloonMessageAllCompletedAndAllRewardReceived;
extern const char* const MandateBalloonMessageNotAchievedAndNotReceivableReward;
extern const char* const MandateBalloonMessageReceivableReward;
extern const char* const MandateChallengingEmptyMessage;
extern const char* const MandateAchievedListEmptyMessage;
extern const char* const MandateRewardReceveMessage;
extern const char* const MandateRewardRecevedMessage;

// More than one reward: the first, and that there are more.
extern const char* const MandateRewardOthersFormat;
}  // namespace GameString

}  // namespace Vantle
