#include "core/texts/errors.h"

namespace Vantle {

// When the device, not the network, fails the game, or the server refuses what it was sent.
const char* const GameString::StorageFullMessage =
    "端末の空き容量が足りないため\nデータを保存できませんでした。\n空き容量を確保してから再度お試しください";
const char* const GameString::StorageUnwritableMessage =
    "端末にデータを書き込めませんでした。\n保存先を確認してから再度お試しください";
const char* const GameString::StorageFullBackToTitleMessage =
    "端末の空き容量が足りないため\nデータを保存できませんでした。\n"
    "空き容量を確保してから\nタイトル画面からやり直してください";
const char* const GameString::StorageUnwritableBackToTitleMessage =
    "端末にデータを書き込めませんでした。\n保存先を確認してから\nタイトル画面からやり直してください";
const char* const GameString::StorageUnreadableMessage =
    "端末のデータを読み込めませんでした。\n保存先を確認してから再度お試しください";
const char* const GameString::StorageUnreadableBackToTitleMessage =
    "端末のデータを読み込めませんでした。\n保存先を確認してから\nタイトル画面からやり直してください";

// The battle checkpoint could not be written; yes tries again, no plays on without it.
const char* const GameString::CheckpointStorageFullMessage =
    "端末の空き容量が足りないため\n中断データを保存できませんでした。\n空き容量を確保してから保存し直しますか？";
const char* const GameString::CheckpointStorageUnwritableMessage =
    "端末にデータを書き込めないため\n中断データを保存できませんでした。\n保存し直しますか？";
const char* const GameString::CheckpointStorageUnreadableMessage =
    "端末のデータを読み込めないため\n中断データを保存できませんでした。\n保存し直しますか？";
const char* const GameString::ClientFailureBackToTitleMessage = "エラーが発生しました。\nタイトル画面に戻ります";

// A reply that came but could not be taken in, or a page that could not be drawn: retry or title.
const char* const GameString::ReplyFailureRetryMessage =
    "受け取ったデータの反映中にエラーが発生しました。\nリトライするか、タイトル画面に戻ってください";
const char* const GameString::ReplyTakeInFailureBackToTitleMessage =
    "受け取ったデータの反映中にエラーが発生しました。\nタイトル画面に戻ります";
const char* const GameString::ScreenFailureRetryMessage =
    "画面の準備中にエラーが発生しました。\nリトライするか、タイトル画面に戻ってください";
const char* const GameString::UnreadableReplyBackToTitleMessage =
    "受け取ったデータを読み込めませんでした。\nタイトル画面に戻ります";

// An exchange that failed after its request left: the server may have done it, so it is asked again.
const char* const GameString::UnreadableReplyRetryMessage =
    "受け取ったデータを読み込めませんでした。\nリトライするか、タイトル画面に戻ってください";
const char* const GameString::TooLargeReplyRetryMessage =
    "受け取ったデータが大きすぎるため読み込めませんでした。\nリトライするか、タイトル画面に戻ってください";
const char* const GameString::TooLargeReplyBackToTitleMessage =
    "受け取ったデータが大きすぎるため読み込めませんでした。\nタイトル画面に戻ります";
const char* const GameString::OutOfMemoryRetryMessage =
    "端末のメモリが不足しています。\n他のアプリを終了してから再度お試しください";
const char* const GameString::OutOfMemoryBackToTitleMessage =
    "端末のメモリが不足しています。\n他のアプリを終了してから\nタイトル画面からやり直してください";
const char* const GameString::ServerFailedRetryMessage =
    "サーバーでエラーが発生しました。\n時間をおいて再度お試しください";
const char* const GameString::ServerFailedBackToTitleMessage =
    "サーバーでエラーが発生しました。\nタイトル画面に戻ります";
const char* const GameString::ServerUnsureRetryMessage =
    "サーバーで処理を完了できませんでした。\n時間をおいて再度お試しください";
const char* const GameString::ServerUnsureBackToTitleMessage =
    "サーバーで処理を完了できませんでした。\nタイトル画面に戻ります";
const char* const GameString::RequestRefusedBackToTitleMessage =
    "この操作は受け付けられませんでした。\nタイトル画面に戻ります";
const char* const GameString::SignatureRefusedBackToTitleMessage = "認証に失敗しました。\nタイトル画面に戻ります";
const char* const GameString::TutorialAlreadyCompleteBackToTitleMessage =
    "チュートリアルはすでに完了しています。\nタイトル画面に戻ります";
// A copy of a request that the server did before: what it did stands, and the title reads it.
const char* const GameString::RequestAlreadyAppliedBackToTitleMessage =
    "この操作はすでに受け付けられています。\nタイトル画面に戻り、最新のデータを読み込みます";
const char* const GameString::RequestTooOldBackToTitleMessage =
    "時間が経ちすぎたため、この操作は受け付けられませんでした。\nタイトル画面に戻り、最新のデータを読み込みます";

// Answers to the server's result codes.
const char* const GameString::ResultCodeMaxAmountErrorMessage = "アイテムの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeGameMoneyMaxAmountErrorMessage =
    "ゲームマネーの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeChargeMoneyMaxAmountErrorMessage =
    "ダイアの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeGachaPointMaxAmountErrorMessage =
    "フレンドポイントの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeCharacterBoxMaxAmountErrorMessage =
    "キャラクターの所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart =
    "キャラクターの所持数が上限に達しているためミッションを開始できません";
const char* const GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage =
    "装備の所持数が上限に達しているため受け取れません";
const char* const GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_Create =
    "装備の所持数が上限に達しているため作成できません";
const char* const GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart =
    "装備の所持数が上限に達しているためミッションを開始できません";
const char* const GameString::ResultCodeOrderExpiredErrorMessage = "プレゼントの受け取り期限が切れています";
const char* const GameString::ResultCodeGachaPointLackErrorMessage =
    "ガチャのデータに異常が発生しました\nデータを再取得します。";
const char* const GameString::ResultCodeGachaExpiredErrorMessage = "ガチャの期限が切れています\nデータを更新します。";
const char* const GameString::ResultCodeBackupKeyAuthFailedErrorMessage = "認証に失敗しました";
const char* const GameString::ResultCodeFriendRequestLimitedErrorMessage = "フレンド数が上限に達しています";
const char* const GameString::ResultCodeFriendTargetRequestLimitedErrorMessage = "リスト情報が古いため更新します";
const char* const GameString::ResultCodeFriendRequestMissingErrorMessage = "リスト情報が古いため更新します";
const char* const GameString::ResultCodeVersionDifferenceForceUpdateErrorMessage =
    "アプリが最新ではありません\nストアでアップデートを行って下さい";
const char* const GameString::ResultCodeXErrorMessage = "";

}  // namespace Vantle
