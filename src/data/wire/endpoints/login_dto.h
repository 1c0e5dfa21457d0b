// Records of the requests that bring the client from nothing to a session.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/master/mission_records.h"
#include "data/wire/master/resource_records.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"

namespace Vantle {

// These records describe the start-up exchange: a config request, then account creation for a
// client that has no key, then login. Each request struct names its path and its reply type, so
// the three pairs share one pattern. The uuId returned by account creation is what the login
// request sends, and the login reply brings the sessionKey along with the player's records. The
// replies also name the members that a success must hold, which separates a usable reply from one
// that merely decoded.
struct GameConfigResponseDto : CommonResponseDto {
  bool invitationExecuteFlag = false;
  bool encryptionEnableFlag = false;
  std::string serverSecretKey;
  std::string googlePlayUri;
  std::string appleStoreUri;
  std::string termsAndConditionsUri;
  std::string specificTradeUri;
  std::string fundSettlementLawUri;
  std::string inquiryUri;
  std::string maintenanceUri;
  std::string eventMissionScheduleUrl;
  std::string gameSaveApiKey;
  std::string noticeSiteUrl;
  std::string assetbundleUrl;
  std::string helpPageUrl;
  bool inReviewFlag = false;
  // This list is separate from the declarations, so a new member has to be added in both places.
  // Only serverSecretKey is required of a success; an address that is left out stays an empty
  // string.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, invitationExecuteFlag, encryptionEnableFlag, serverSecretKey, googlePlayUri,
                        appleStoreUri, termsAndConditionsUri, specificTradeUri, fundSettlementLawUri, inquiryUri,
                        maintenanceUri, eventMissionScheduleUrl, gameSaveApiKey, noticeSiteUrl, assetbundleUrl,
                        helpPageUrl, inReviewFlag)
  VANTLE_SUCCESS_HOLDS(serverSecretKey)
};

// Fetches the addresses of the web pages and the server's half of the signing secret.
struct GameConfigRequestDto : CommonRequestDto {
  // Path and Response are static and are not in the field list, so they describe the request
  // without becoming part of its body.
  static constexpr const char* Path = "/config/gameConfig";
  using Response = GameConfigResponseDto;

  int osType = 0;  // 2 on iPhone, otherwise 1.
  VANTLE_DERIVED_FIELDS(CommonRequestDto, osType)
};

struct CreateUniqueKeyResponseDto : CommonResponseDto {
  // The login key. A success must hold it, since LoginRequestDto has nothing else to identify the
  // account by.
  std::string uuId;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, uuId)
  VANTLE_SUCCESS_HOLDS(uuId)
};

// Opens an account. The key is the only way back into it.
struct CreateUniqueKeyRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/user/createUniqueKey";
  using Response = CreateUniqueKeyResponseDto;

  // The default 0 is neither of the values given for GameConfigRequestDto's osType, so set it
  // before sending.
  int osType = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, osType)
};

struct LoginResponseDto : CommonResponseDto {
  // std::in_place makes the optional start out holding a default record rather than nothing. A
  // test for presence therefore can't tell a record the server sent from an untouched default; the
  // success list below is what demands this one.
  std::optional<UserDto> userDto{std::in_place};
  std::optional<UserInformationDto> userInformationDto{std::in_place};
  std::string sessionKey;
  std::vector<UserCharacterDto> userCharacterDtoList;
  std::vector<UserOccupationDto> userOccupationDtoList;
  std::vector<UserCharacterPartyDto> userCharacterPartyDtoList;
  std::vector<UserPlayerSetDto> userPlayerSetDtoList;
  std::vector<UserEquipmentDto> userEquipmentDtoList;
  std::vector<UserMissionDto> userMissionDtoList;
  std::vector<UserAreaDto> userAreaDtoList;
  std::vector<UserGachaDto> userGachaDtoList;
  std::vector<UserItemDto> userItemDtoList;
  // These four lists have the same names and types as those of GetMyOrdersResponseDto, so a change
  // to one reply probably concerns the other.
  std::vector<OrderInformationDto> orderInformationDtoList;
  std::vector<OrderInformationDto> receivedOrderInformationDtoList;
  std::vector<OrderInformationDto> dailyOrderInformationDtoList;
  std::vector<OrderInformationDto> receivedDailyOrderInformationDtoList;
  std::vector<UserLoginBonusDetailDto> userLoginBonusDetailDtoList;
  std::vector<UserLoginDailyBonusDayDto> userLoginDailyBonusDayDtoList;
  std::vector<UserPlayerSkillDto> userPlayerSkillDtoList;
  std::vector<UserRecipeDto> userRecipeDtoList;
  // Unlike userDto, this record and the two after it are not required of a success, so code that
  // reads them must cope with a default record or an empty optional.
  std::optional<UserTutorialDto> userTutorialDto{std::in_place};
  std::optional<UserBackupDto> userBackupDto{std::in_place};
  std::optional<UserFriendPointMessageDto> userFriendPointMessageDto{std::in_place};
  std::vector<UserFunctionUnlockDto> userFunctionUnlockDtoList;
  std::vector<UserInformationDto> userInformationDtoList;  // Friend requests awaiting an answer.
  // Starts as a present but empty list, whereas the same member of GetPresentBoxListResponseDto
  // starts without a value, which there means that the stored presents stand.
  std::optional<std::vector<UserMailDto>> userMailDtoList{std::in_place};
  int userMailTotalCount = 0;
  std::vector<MasterAreaBonusInformationDto> masterAreaBonusInformationDtoList;
  std::vector<MasterBannerDto> masterBannerDtoList;
  std::vector<UserPaymentDto> userPaymentDtoList;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, userDto, userInformationDto, sessionKey, userCharacterDtoList,
                        userOccupationDtoList, userCharacterPartyDtoList, userPlayerSetDtoList, userEquipmentDtoList,
                        userMissionDtoList, userAreaDtoList, userGachaDtoList, userItemDtoList, orderInformationDtoList,
                        receivedOrderInformationDtoList, dailyOrderInformationDtoList,
                        receivedDailyOrderInformationDtoList, userLoginBonusDetailDtoList,
                        userLoginDailyBonusDayDtoList, userPlayerSkillDtoList, userRecipeDtoList, userTutorialDto,
                        userBackupDto, userFriendPointMessageDto, userFunctionUnlockDtoList, userInformationDtoList,
                        userMailDtoList, userMailTotalCount, masterAreaBonusInformationDtoList, masterBannerDtoList,
                        userPaymentDtoList)
  VANTLE_SUCCESS_HOLDS(userDto, userInformationDto, sessionKey, userCharacterDtoList, userCharacterPartyDtoList,
                       userPlayerSetDtoList)
};

// Opens a session and fetches everything the player owns.
struct LoginRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/user/login";
  using Response = LoginResponseDto;

  // Comes from CreateUniqueKeyResponseDto, or from GetBackupUserResponseDto after a take-over.
  std::string uuId;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, uuId)
};

}  // namespace Vantle
