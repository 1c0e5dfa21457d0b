#pragma once

// Texts of the backup page. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// The backup page's copy buttons before there is anything to copy.
extern const char* const BackupKeyCopyNothingMessage;
extern const char* const BackupKeyNotIssuedHint;
extern const char* const BackupPasswordCopyNothingMessage;
extern const char* const BackupPasswordCopyEmptyFieldMessage;

// The backup page and the links to other platforms.
extern const char* const BackupUpperFrameMessage;
extern const char* const BackupCenterMessage;
extern const char* const BackupNotes;
extern const char* const BackupKeyCopyMessage;
extern const char* const BackupPasswordCopyMessage;
extern const char* const BackupPasswordRegisterMessage;
extern const char* const BackupPasswordReregisterMessage;
extern const char* const BackupKeyGenerateCompleteMessage;
extern const char* const BackupKeyInvalidKeyMessage;
extern const char* const BackupKeyInvalidPasswordMessage;
extern const char* const TakeOverSuccessMessage;
extern const char* const PlatformAuthenticationFaild;
extern const char* const BackupKeyGenerateFaild;
extern const char* const PlatformSaveFaild;
extern const char* const PlatformLoadFaild;
extern const char* const PlatformSaveSuccess;
extern const char* const DataRestoreAgreeTitle;
extern const char* const DataRestoreAgreeMessage;
extern const char* const DataBackupSubmitButtonText;
extern const char* const DataBackupReSubmitButtonText;
}  // namespace GameString

}  // namespace Vantle
