#pragma once

// Messages that many pages share: lacks, dates, errors of the exchange, input fields. Placeholders such as {0} are
// filled by Format.

namespace Vantle {

namespace GameString {
// General and error messages.
extern const char* const LackMoneyMessage;
extern const char* const RequestRetryMessage;
extern const char* const DistributionDateFormat;
extern const char* const ReceivedDateFormat;
extern const char* const ExpirationDateFormat;
extern const char* const MemberLimitOverMessageFormat;
extern const char* const MemberLimitOverCountFormat;
extern const char* const LackGachaPoint;
extern const char* const LackChargeMoneyMessage;
extern const char* const CommonnErrorMessage;
extern const char* const UnknownErrorMessage;
extern const char* const ServerRequestErrorRetryMessage;
extern const char* const ServerRequestErrorBackToTitleMessage;
extern const char* const MaintenanceErrorMessage;
extern const char* const SessionErrorMessage;
extern const char* const SessionErrorIDMessage;
extern const char* const NgWordErrorMessage;
extern const char* const ConfirmBackToTitleMessage;
extern const char* const IdErrorMessage;
extern const char* const LackGameMoneyMessage;
extern const char* const InGameStaminaLackErrorMessage;
extern const char* const InGameMissionKeyLackErrorMessage;
extern const char* const InLoadStoryScriptErrorMessage;
extern const char* const InGameEventAreaExpiredErrorMessage;
extern const char* const InGameEventMissionChallengeLimitOverErrorMessage;
extern const char* const InputFieldStatusCharacterLengthNotMatchMessage;
extern const char* const InputFieldStatusSuccessMessage;
extern const char* const UserProfileNextExpText;
extern const char* const AssetBundleCacheCleanConfirmMessage;
extern const char* const AssetBundleDownloadFailedMessage;
extern const char* const AssetBundleDownloadTimeOutMessage;
extern const char* const ApplicationQuitConfirmMessage;

// A link that could not be fetched, and the count of keys held beside a question.
extern const char* const InquiryUrlFailedMessage;
extern const char* const UseKeyPossessionFormat;
}  // namespace GameString

}  // namespace Vantle
