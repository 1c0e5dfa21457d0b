// Records of the requests about the profile, occupations and moving an account. Keys and passwords are never logged.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/wire/common_dto.h"
#include "data/wire/user_records.h"

namespace Vantle {

struct SaveProfileResponseDto : CommonResponseDto {
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Changes the profile.
struct SaveProfileRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/player/saveProfile";
  using Response = SaveProfileResponseDto;

  std::optional<std::string> name;
  std::optional<std::string> comment;
  int userCharacterId = 0;  // The support member; 0 leaves it alone.
  int sex = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, name, comment, userCharacterId, sex)
};

struct SaveRankUpOccupationResponseDto : CommonResponseDto {
  int totalGameMoney = 0;
  std::optional<UserOccupationDto> userOccupationDto{std::in_place};
  std::vector<UserItemDto> usedUserItemDtoList;  // Amounts are new totals.
  std::optional<UserPlayerSkillDto> userPlayerSkillDto{std::in_place};
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney, userOccupationDto, usedUserItemDtoList, userPlayerSkillDto)
  // A skill that the client cannot build, or none, teaches nothing.
  VANTLE_SUCCESS_HOLDS(totalGameMoney, userOccupationDto, usedUserItemDtoList)
};

// Raises an occupation by one rank.
struct SaveRankUpOccupationRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/player/saveRankUpOccupation";
  using Response = SaveRankUpOccupationResponseDto;

  int userOccupationId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userOccupationId)
};

struct SaveOccupationMaximumBreakResponseDto : CommonResponseDto {
  int totalGameMoney = 0;
  std::optional<UserOccupationDto> userOccupationDto{std::in_place};
  std::vector<UserItemDto> usedUserItemDtoList;  // Amounts are new totals.
  VANTLE_DERIVED_FIELDS(CommonResponseDto, totalGameMoney, userOccupationDto, usedUserItemDtoList)
  VANTLE_SUCCESS_HOLDS(totalGameMoney, userOccupationDto, usedUserItemDtoList)
};

// Breaks an occupation's limit.
struct SaveOccupationMaximumBreakRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/player/saveOccupationMaximumBreak";
  using Response = SaveOccupationMaximumBreakResponseDto;

  int userOccupationId = 0;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, userOccupationId)
};

struct GenerateBackupKeyResponseDto : CommonResponseDto {
  std::string backupKey;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, backupKey)
  VANTLE_SUCCESS_HOLDS(backupKey)
};

// Issues a take-over key.
struct GenerateBackupKeyRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/player/generateBackupKey";
  using Response = GenerateBackupKeyResponseDto;

  int backupType = 0;  // 1 with a password, 2 for the cloud save, without one.
  std::optional<std::string> password;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, backupType, password)
};

struct GetBackupUserResponseDto : CommonResponseDto {
  std::string uuId;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, uuId)
  // A success without a key is a take-over refused: the present account's key must stay.
  VANTLE_SUCCESS_HOLDS_NOTHING()
};

// Trades a take-over key for the account's login key.
struct GetBackupUserRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/player/getBackupUser";
  using Response = GetBackupUserResponseDto;

  int osType = 0;
  std::string backupKey;
  std::optional<std::string> password;
  VANTLE_DERIVED_FIELDS(CommonRequestDto, osType, backupKey, password)
};

struct SaveGenerateInquiryKeyResponseDto : CommonResponseDto {
  std::string inquiryKey;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, inquiryKey)
  VANTLE_SUCCESS_HOLDS(inquiryKey)
};

// Issues a reference for the support desk.
struct SaveGenerateInquiryKeyRequestDto : CommonRequestDto {
  static constexpr const char* Path = "/player/saveGenerateInquiryKey";
  using Response = SaveGenerateInquiryKeyResponseDto;

  std::string osName;
  std::string modelName;   // The type of device.
  std::string deviceName;  // Its model.
  VANTLE_DERIVED_FIELDS(CommonRequestDto, osName, modelName, deviceName)
};

}  // namespace Vantle
