#include "core/texts/start.h"

namespace Vantle {

// When the device's own files stand in the way: a second copy of the game, a user file that cannot be read.
const char* const GameString::HomeInUseMessage =
    "Vantleはすでに起動しています。\n同じデータで二つ同時には遊べません。\n先に起動したほうをお使いください。";
const char* const GameString::StartFailureMessage =
    "ゲームの画面データを読み込めませんでした。\nアプリを入れ直してから、もう一度起動してください";
const char* const GameString::FirstPageFailureMessage =
    "ゲームの画面データを読み込めませんでした。\nゲームを終了します。\n"
    "アプリを入れ直してから、もう一度起動してください";
const char* const GameString::UnreadableUserDataMessage =
    "この端末のデータを読み込めませんでした。\nデータ引き継ぎを行いますか？";
const char* const GameString::StartWithNewDataMessage =
    "新しいデータで始めますか？\n"
    "<color=#e60000>引き継ぎIDとパスワードがないと、\nこれまでのデータには戻れません。</color>";

}  // namespace Vantle
