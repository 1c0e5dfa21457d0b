/*
 * Holds the Japanese texts for registering a transfer password, copying the transfer ID and
 * password, and moving the data to another device. The player first registers a password, which
 * issues the ID, and later enters both to take the data over. None of the texts has a placeholder,
 * so none needs arguments.
 */
#include "core/texts/backup.h"

namespace Vantle {

// The backup page's copy buttons before there is anything to copy.
const char* const GameString::BackupKeyCopyNothingMessage =
    "引き継ぎIDはまだありません\n引き継ぎパスワードを登録すると発行されます";
// Short form of the message above: the ID exists only after a password is registered.
const char* const GameString::BackupKeyNotIssuedHint = "登録すると発行されます";
// This one says that no password is registered yet; the next asks the player to type one before
// copying it.
const char* const GameString::BackupPasswordCopyNothingMessage = "引き継ぎパスワードはまだ登録されていません";
const char* const GameString::BackupPasswordCopyEmptyFieldMessage = "コピーする引き継ぎパスワードを入力してください";

// The backup page and the links to other platforms.
const char* const GameString::BackupUpperFrameMessage = "ゲームデータの消失を防ぐため、\nデータ連携を行いましょう";
const char* const GameString::BackupCenterMessage = "異なるプラットホーム間でデータを引き継ぎたい場合";
// The adjacent literals join into one string with nothing between them, so each line break has to
// be written as \n.
const char* const GameString::BackupNotes =
    "【注意事項】\n※ゲームデータを移行するための大切な情報です\n"
    "引き継ぎID、パスワードはメモや、スクリーンショットなどで必ずお控え下さい\n\n"
    "※iOSとAndroid間での引き継ぎを行う場合、有償ダイヤは無償ダイヤに変更されますのでご了承下さい\n\n"
    "※アカウントの登録情報は第三者へ公開しないでください\n\n詳しくはヘルプをご確認下さい";
const char* const GameString::BackupKeyCopyMessage = "引き継ぎIDをコピーしました";
const char* const GameString::BackupPasswordCopyMessage = "引き継ぎパスワードをコピーしました";
const char* const GameString::BackupPasswordRegisterMessage = "引き継ぎパスワードを登録しますか？";
// Unlike the first registration, this warns that the old password stops being valid.
const char* const GameString::BackupPasswordReregisterMessage =
    "引き継ぎパスワードを再登録しますか？\n今までの引き継ぎパスワードは破棄されます";
const char* const GameString::BackupKeyGenerateCompleteMessage =
    "引き継ぎパスワードを登録しました\n引き継ぎID・引き継ぎパスワードは、忘れずにメモを取るようにしてください";
const char* const GameString::BackupKeyInvalidKeyMessage = "無効なIDです";
const char* const GameString::BackupKeyInvalidPasswordMessage = "無効なPasswordです";
const char* const GameString::TakeOverSuccessMessage = "引き継ぎが完了しました";
const char* const GameString::PlatformAuthenticationFaild = "認証に失敗しました";
const char* const GameString::BackupKeyGenerateFaild = "データの生成に失敗しました";
const char* const GameString::PlatformSaveFaild = "データの保存に失敗しました";
const char* const GameString::PlatformLoadFaild = "データの読み込みに失敗しました";
const char* const GameString::PlatformSaveSuccess = "データ連携が完了しました";
const char* const GameString::DataRestoreAgreeTitle = "注意事項";
// The colour tag opens and closes within the second literal; keep the pair together when
// rewording, or the red runs on or the tag shows.
const char* const GameString::DataRestoreAgreeMessage =
    "iOSとAndroid間での引き継ぎを行う場合、\n"
    "<color=#e60000>有償ダイヤは無償ダイヤに変更されますので</color>\nご了承下さい。";
const char* const GameString::DataBackupSubmitButtonText = "登録";
const char* const GameString::DataBackupReSubmitButtonText = "再登録";

}  // namespace Vantle
