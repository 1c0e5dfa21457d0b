#include "core/texts/members.h"

namespace Vantle {

// Teams, training and retirement.
const char* const GameString::TeamNameFormat = "チーム{0}";
const char* const GameString::TrainingToNextLevelExperiencePointFormat = "あと  {0}";
const char* const GameString::TrainConfirmMessageFormat = "この{0}人を相手に訓練しますか？";
const char* const GameString::TrainConfirmHighRarityMessageFormat =
    "訓練相手に☆3以上のメンバーが含まれていますが\nこの{0}人を相手に訓練しますか？";
const char* const GameString::SaleCharacterConfirmMessageFormat = "この{0}人を引退させますか？\n獲得ゴールドは{1}です";
const char* const GameString::SaleCharactarHighRarityConfirmMessage =
    "☆3以上のメンバーが含まれていますが\n引退させてもよろしいですか？";
const char* const GameString::SellCharacterMessage = "メンバーを引退させました";
const char* const GameString::AwakeningPossibleAwakeningMessage = "覚醒可能です";
const char* const GameString::AwakeningLackMaterialMessage = "覚醒素材メンバーが不足しています";
const char* const GameString::AwakeningLackMoneyMessage = "ゴールドが不足しています";
const char* const GameString::AwakeningLackLevelMessage = "ベースメンバーのレベルが不足しています";
const char* const GameString::AwakeningConfirmMessage =
    "メンバーを覚醒させますか？\n素材として選択したメンバーは失われます";
const char* const GameString::AwakeningConfirmHighRarityMessage =
    "覚醒素材に☆3以上のメンバーが含まれていますが\nよろしいですか？";

// The training's effect, and the luck bonus of a team, whose number is drawn over the blanks.
const char* const GameString::TrainingEffectToNextLevelFormat = "次のレベルまで {0}";
const char* const GameString::TeamRankCorrectionLuckLabel = "(直感ボーナス     )";

}  // namespace Vantle
