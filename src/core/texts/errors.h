#pragma once

// What the player is told when the device, a reply or the server's answer stops the game. Placeholders such as {0} are
// filled by Format.

namespace Vantle {

namespace GameString {
// When the device, not the network, fails the game, or the server refuses what it was sent.
extern const char* const StorageFullMessage;
extern const char* const StorageUnwritableMessage;
extern const char* const StorageFullBackToTitleMessage;
extern const char* const StorageUnwritableBackToTitleMessage;
extern const char* const StorageUnreadableMessage;
extern const char* const StorageUnreadableBackToTitleMessage;

// The battle checkpoint could not be written; yes tries again, no plays on without it.
extern const char* const CheckpointStorageFullMessage;
extern const char* const CheckpointStorageUnwritableMessage;
extern const char* const CheckpointStorageUnreadableMessage;
extern const char* const ClientFailureBackToTitleMessage;

// A reply that came but could not be taken in, or a page that could not be drawn: retry or title.
extern const char* const ReplyFailureRetryMessage;
extern const char* const ReplyTakeInFailureBackToTitleMessage;
extern const char* const ScreenFailureRetryMessage;
extern const char* const UnreadableReplyBackToTitleMessage;

// An exchange that failed after its request left, with retry or title.
extern const char* const UnreadableReplyRetryMessage;
extern const char* const TooLargeReplyRetryMessage;
extern const char* const TooLargeReplyBackToTitleMessage;
extern const char* const OutOfMemoryRetryMessage;
extern const char* const OutOfMemoryBackToTitleMessage;
extern const char* const ServerFailedRetryMessage;
extern const char* const ServerFailedBackToTitleMessage;
extern const char* const ServerUnsureRetryMessage;
extern const char* const ServerUnsureBackToTitleMessage;
extern const char* const RequestRefusedBackToTitleMessage;
extern const char* const SignatureRefusedBackToTitleMessage;
extern const char* const TutorialAlreadyCompleteBackToTitleMessage;
extern const char* const RequestAlreadyAppliedBackToTitleMessage;
extern const char* const RequestTooOldBackToTitleMessage;

// Answers to the server's result codes.
extern const char* const ResultCodeMaxAmountErrorMessage;
extern const char* const ResultCodeGameMoneyMaxAmountErrorMessage;
extern const char* const ResultCodeChargeMoneyMaxAmountErrorMessage;
extern const char* const ResultCodeGachaPointMaxAmountErrorMessage;
extern const char* const ResultCodeCharacterBoxMaxAmountErrorMessage;
extern const char* const ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart;
extern const char* const ResultCodeEquipmentBoxMaxAmountErrorMessage;
extern const char* const ResultCodeEquipmentBoxMaxAmountErrorMessage_Create;
extern const char* const ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart;
extern const char* const ResultCodeOrderExpiredErrorMessage;
extern const char* const ResultCodeGachaPointLackErrorMessage;
extern const char* const ResultCodeGachaExpiredErrorMessage;
extern const char* const ResultCodeBackupKeyAuthFailedErrorMessage;
extern const char* const ResultCodeFriendRequestLimitedErrorMessage;
extern const char* const ResultCodeFriendTargetRequestLimitedErrorMessage;
extern const char* const ResultCodeFriendRequestMissingErrorMessage;
extern const char* const ResultCodeVersionDifferenceForceUpdateErrorMessage;
extern const char* const ResultCodeXErrorMessage;
}  // namespace GameString

}  // namespace Vantle
