/*
 * Defines the texts for the policy, sex, name and character selection steps; each pointer is bound
 * to a literal, so it can be read even while other static objects are still being initialized.
 */
#include "core/texts/player_make.h"

namespace Vantle {

// Making the protagonist, and the tutorial.
const char* const GameString::PlayerMakeUserPolicyLabel = "利用規約";
const char* const GameString::PlayerMakeUserPolicyText = "このゲームを遊んでいただくには\n利用規約への同意が必要です。";
// One line without a break, unlike the two-line text above it.
const char* const GameString::PlayerMakeDisAgreePolicyMessage = "このゲームで遊ぶには利用規約への同意が必要です。";
const char* const GameString::PlayerMakeSelectSexLabel = "性別選択";
const char* const GameString::PlayerMakeSelectSexText = "主人公の性別を選んでください。\n（後からでも変更できます）";
const char* const GameString::PlayerMakeInputNameLabel = "名前入力";
const char* const GameString::PlayerMakeInputNameText = "主人公の名前を入力してください。\n（後からでも変更できます）";
const char* const GameString::TutorialCharacterSelectTap = "キャラクタータップで詳細確認";
const char* const GameString::TutorialCharacterSelectTapBack = "キャラクタータップで一覧に戻る";

}  // namespace Vantle
