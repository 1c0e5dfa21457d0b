#pragma once

// Texts of teams, training and retirement. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Teams, training and retirement.
extern const char* const TeamNameFormat;
extern const char* const TrainingToNextLevelExperiencePointFormat;
extern const char* const TrainConfirmMessageFormat;
extern const char* const TrainConfirmHighRarityMessageFormat;
extern const char* const SaleCharacterConfirmMessageFormat;
extern const char* const SaleCharactarHighRarityConfirmMessage;
extern const char* const SellCharacterMessage;
extern const char* const AwakeningPossibleAwakeningMessage;
extern const char* const AwakeningLackMaterialMessage;
extern const char* const AwakeningLackMoneyMessage;
extern const char* const AwakeningLackLevelMessage;
extern const char* const AwakeningConfirmMessage;
extern const char* const AwakeningConfirmHighRarityMessage;

// The training's effect, and the luck bonus of a team, whose number is drawn over the blanks.
extern const char* const TrainingEffectToNextLevelFormat;
extern const char* const TeamRankCorrectionLuckLabel;
}  // namespace GameString

}  // namespace Vantle
