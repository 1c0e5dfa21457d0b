#include "core/texts/options.h"

namespace Vantle {

// The option popup.
const char* const GameString::OptionPopupTitle = "オプション";
const char* const GameString::SoundSettingTitle = "サウンド設定";
const char* const GameString::NotificationSettingTitle = "通知設定";
const char* const GameString::LabelBGM = "BGM";
const char* const GameString::LabelSE = "SE";
const char* const GameString::LabelVoice = "VOICE";
const char* const GameString::LabelNotification = "お知らせ";
const char* const GameString::LabelResolution = "解像度";
const char* const GameString::LabelResolutionHigh = "高";
const char* const GameString::LabelResolutionMiddle = "中";
const char* const GameString::LabelResolutionLow = "低";
const char* const GameString::TitleBack = "タイトルに戻りますか？";
const char* const GameString::OptionCancelConfirmMessage =
    "キャンセルすると設定が反映されません。\n本当によろしいですか？";

}  // namespace Vantle
