#pragma once

// Texts of the option popup. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {

// The option popup.
extern const char* const OptionPopupTitle;
extern const char* const SoundSettingTitle;
extern const char* const NotificationSettingTitle;
extern const char* const LabelBGM;
extern const char* const LabelSE;
extern const char* const LabelVoice;
extern const char* const LabelNotification;
extern const char* const LabelResolution;
extern const char* const LabelResolutionHigh;
extern const char* const LabelResolutionMiddle;
extern const char* const LabelResolutionLow;
extern const char* const TitleBack;
extern const char* const OptionCancelConfirmMessage;
}  // namespace GameString

}  // namespace Vantle
