#pragma once

// Texts of friends, and how long ago a player last played. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Friends.
extern const char* const FriendRemoveConfirmMessageFormat;
extern const char* const FriendAproveConfirmMessageFormat;
extern const char* const FriendRequestConfirmMessageFormat;
extern const char* const ApproveFriendRequestMessage;
extern const char* const RefuseFriendRequestMessage;
extern const char* const RequestFriendMessage;
extern const char* const AlreadyFriendOrSendRequest;
extern const char* const UserIdNotInputMessage;
extern const char* const UserNotFoundMessage;
extern const char* const OwnUserIdMessage;
extern const char* const PresentListEmptyMessage;
extern const char* const PresentItemReceveMessage;
extern const char* const PresentHistoryEmptyMessage;
extern const char* const PresentBoxTimeLimitWarningText;

// A friend's last play, a friendship ended, and the comment of a profile that has none.
extern const char* const LastPlayTimeAgoFormat;
extern const char* const UnFriendCompleteMessage;
extern const char* const DefaultProfileComment;
}  // namespace GameString

namespace StringTimeFormat {
// How long ago a player last played.
extern const char* const LastTimeDays;
extern const char* const LastTimeHours;
extern const char* const LastTimeMinutes;
}  // namespace StringTimeFormat

}  // namespace Vantle
