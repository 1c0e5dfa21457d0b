#include "core/texts/mandates.h"

namespace Vantle {

// Mandates.
const char* const GameString::MandateProgressFormat = "進行度 {0}/{1}";
const char* const GameString::MandateLimitDateFormat = "達成期限 {0}";
const char* const GameString::MandateCompletedDateFormat = "達成 {0}";
const char* const GameString::MandateReceivedDateFormat = "受取 {0}";
const char* const GameString::MandateCompleteIconTapMessage = "タップで受取";
const char* const GameString::MandateBalloonMessageAllCompletedAndAllRewardReceived =
    "命令書が山積み…嘘よ\n今はないみたい";
const char* const GameString::MandateBalloonMessageNotAchievedAndNotReceivableReward =
    "命令書が届いたわ\n忘れず確認しましょう";
const char* const GameString::MandateBalloonMessageReceivableReward = "報酬が振り込まれたわ\n一緒に確認しましょう";
const char* const GameString::MandateChallengingEmptyMessage = "受けられる項目がありません";
const char* const GameString::MandateAchievedListEmptyMessage = "達成済みの項目がありません";
const char* const GameString::MandateRewardReceveMessage = "達成報酬を受け取りました";
const char* const GameString::MandateRewardRecevedMessage = "報酬は受け取り済みです";

// More than one reward: the first, and that there are more.
const char* const GameString::MandateRewardOthersFormat = "{0}  など";

}  // namespace Vantle
