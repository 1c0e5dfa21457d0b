#include "core/texts/friends.h"

namespace Vantle {

// Friends.
const char* const GameString::FriendRemoveConfirmMessageFormat = "{0}をフレンド解除しますか？";
const char* const GameString::FriendAproveConfirmMessageFormat = "{0}の申請を承認しますか？";
const char* const GameString::FriendRequestConfirmMessageFormat = "{0}にフレンド申請しますか？";
const char* const GameString::ApproveFriendRequestMessage = "フレンドになりました";
const char* const GameString::RefuseFriendRequestMessage = "拒否しました";
const char* const GameString::RequestFriendMessage = "フレンド申請を行いました";
const char* const GameString::AlreadyFriendOrSendRequest = "申請済みか既にフレンドのユーザーです";
const char* const GameString::UserIdNotInputMessage = "IDが未入力です";
const char* const GameString::UserNotFoundMessage = "ユーザーが見つかりませんでした";
const char* const GameString::OwnUserIdMessage = "あなた自身のIDです。\nフレンドのIDを入力してください";
const char* const GameString::PresentListEmptyMessage = "受け取れるものはありません";
const char* const GameString::PresentItemReceveMessage = "プレゼントを受け取りました";
const char* const GameString::PresentHistoryEmptyMessage = "受け取り履歴はありません";
const char* const GameString::PresentBoxTimeLimitWarningText = "受取期限の切れたものは自動的に削除されます";

// How long ago a player last played.
const char* const StringTimeFormat::LastTimeDays = "{0}日";
const char* const StringTimeFormat::LastTimeHours = "{0}時間";
const char* const StringTimeFormat::LastTimeMinutes = "{0}分";

// A friend's last play, a friendship ended, and the comment of a profile that has none.
const char* const GameString::LastPlayTimeAgoFormat = "{0}前";
const char* const GameString::UnFriendCompleteMessage = "フレンドを解除しました。（※サンプルメッセージ）";
const char* const GameString::DefaultProfileComment = "よろしくお願いします";

}  // namespace Vantle
