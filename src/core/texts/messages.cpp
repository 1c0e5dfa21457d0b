#include "core/texts/messages.h"

namespace Vantle {

// General and error messages.
const char* const GameString::LackMoneyMessage = "ゴールドが不足しています";
const char* const GameString::RequestRetryMessage =
    "通信エラーが発生しました。\n リトライしますか？※電波状況のいい場所でお試しください";
const char* const GameString::DistributionDateFormat = "配布日";
const char* const GameString::ReceivedDateFormat = "受取日";
const char* const GameString::ExpirationDateFormat = "受取期限";
const char* const GameString::MemberLimitOverMessageFormat =
    "メンバーを受け入れられる範囲を超えています。\nメンバーの所持数を拡張するか\n空きを確保してください。";
const char* const GameString::MemberLimitOverCountFormat = "不足分  {0}";
const char* const GameString::LackGachaPoint = "フレンドポイントが不足しています";
const char* const GameString::LackChargeMoneyMessage = "必要なダイヤが不足していますダイヤを購入しますか";
const char* const GameString::CommonnErrorMessage = "エラーが発生しました";
const char* const GameString::UnknownErrorMessage = "不明なエラーが発生しました。\nResultCode:{0}";
const char* const GameString::ServerRequestErrorRetryMessage =
    "通信エラーが発生しました\n電波の良い所で再度お試しください";
const char* const GameString::ServerRequestErrorBackToTitleMessage =
    "通信エラーが発生しました\n電波の良い所で再度お試しください";
const char* const GameString::MaintenanceErrorMessage = "ただいまメンテナンス中です";
const char* const GameString::SessionErrorMessage = "セッションが切れました\nタイトル画面に戻ります";
const char* const GameString::SessionErrorIDMessage = "ユーザーデータが見つかりません\nタイトル画面に戻ります";
const char* const GameString::NgWordErrorMessage = "無効な文字が含まれています";
const char* const GameString::ConfirmBackToTitleMessage = "タイトル画面へ戻ります。\nよろしいですか？";
const char* const GameString::IdErrorMessage = "存在しないIDです。";
const char* const GameString::LackGameMoneyMessage = "ゲーム内マネーが不足しています。\nタイトル画面に戻ります";
const char* const GameString::InGameStaminaLackErrorMessage = "行動力が不足しています。\nホームへ戻ります。";
const char* const GameString::InGameMissionKeyLackErrorMessage = "ミッション鍵が不足しています。\nホームへ戻ります。";
const char* const GameString::InLoadStoryScriptErrorMessage =
    "シナリオデータの読み込みに失敗しました。\nホームへ戻ります。";
const char* const GameString::InGameEventAreaExpiredErrorMessage = "イベント期間外になりました。\nホームへ戻ります。";
const char* const GameString::InGameEventMissionChallengeLimitOverErrorMessage =
    "これ以上挑戦できません。\nホームへ戻ります。";
const char* const GameString::InputFieldStatusCharacterLengthNotMatchMessage = "※半角英数{0}〜{1}文字で入力して下さい";
const char* const GameString::InputFieldStatusSuccessMessage = "※OK!";
const char* const GameString::UserProfileNextExpText = "EXP  {0}";
const char* const GameString::AssetBundleCacheCleanConfirmMessage =
    "キャッシュをすべて削除します。\n本当によろしいですか？";
const char* const GameString::AssetBundleDownloadFailedMessage =
    "データのダウンロードに失敗しました。\n電波の良い所で再度お試しください。";
const char* const GameString::AssetBundleDownloadTimeOutMessage =
    "データのダウンロードに失敗しました。\n電波の良い所で再度お試しください";
const char* const GameString::ApplicationQuitConfirmMessage = "アプリケーションを終了します。\n本当によろしいですか？";

// A link that could not be fetched, and the count of keys held beside a question.
const char* const GameString::InquiryUrlFailedMessage = "情報の取得に失敗しました";
const char* const GameString::UseKeyPossessionFormat = "(所持数{0})";

}  // namespace Vantle
