#pragma once

// Texts that the battle shows. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// The battle.
extern const char* const InGameRetryConfirmMessage;
extern const char* const InGameMenuGoaldLabel;
extern const char* const InGameMenuEvaluation;
extern const char* const InGameMenuEvaluationTurnSoFar;  // A goal of turns and the battle's turn so far.
extern const char* const InGameConfirmEmergencyWave;
extern const char* const InGameRetryWarning;
extern const char* const InGameRetryConfirmLabel;
extern const char* const InGameRetryLastConfirmLabel;
extern const char* const InGameRetryLastConfirmMessage;
extern const char* const InGameLackChargePointMessage;
extern const char* const InGameMenuItemLabel;
extern const char* const InGameMenuCharacterLabel;
extern const char* const InGameMenuEvaluationLabel;
extern const char* const InGameRetireConfirmMessage;
extern const char* const InGameMissionFaildMessage;
extern const char* const InGameContinueMessage;
extern const char* const ResultRewardItemLabel;
extern const char* const ResultRewardNoItemMessage;
extern const char* const ResultRewardCharacterLabel;
extern const char* const ResultRewardNoCharacterMessage;
extern const char* const ConfirmInGameResume;
extern const char* const LastConfirmInGameResume;
extern const char* const DeleteInGameResume;
// What stands of a sortie or a clear whose reply the game did not take in or show before it ended.
extern const char* const PendingAreaStartLostMessage;
extern const char* const PendingAreaStartEndedMessage;
extern const char* const PendingAreaStartTooOldMessage;
extern const char* const PendingAreaClearCountedMessage;         // The area, gold, experience, items and members.
extern const char* const PendingAreaClearCountedEarlierMessage;  // The area.
extern const char* const PendingAreaClearNotCountedMessage;      // The area.
extern const char* const PendingAreaClearTooOldMessage;          // The area.
extern const char* const WonBattleReportedMessage;               // The area, gold, experience, items and members.

// A step of the battle failed: it goes back to the start of its turn or, before the first, to its last checkpoint,
// offers to retire when the same step fails again, or, with neither, goes back to the title.
extern const char* const InGameFailureBackToTurnStartMessage;
extern const char* const InGameFailedAgainAtTurnStartQuestion;
extern const char* const InGameFailureGoingBackMessage;
extern const char* const InGameFailedAgainQuestion;
extern const char* const InGameFailureBackToTitleMessage;

// A battle that cannot start or resume, a warning, and the result's evaluation.
extern const char* const InGameCannotStartMessage;
extern const char* const InGameCannotResumeMessage;
extern const char* const InGamePenaltyWarningMessage;
extern const char* const ResultEvaluationNotAchieveMessage;
}  // namespace GameString

}  // namespace Vantle
