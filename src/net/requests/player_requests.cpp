/*
 * Fills in the request bodies for saving the profile, raising occupations and moving an account.
 * Each Send copies its arguments into a fresh DTO and hands it to Post, which keeps it as
 * RequestDto, so that Retry can send the same body again. Success and error handlers must be set
 * before Send. Use a new request object for each exchange: takenIn is not reset by Post, so a
 * second Send on one whose reply was taken in would only show.
 */
#include "net/requests/player_requests.h"

#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

void SaveProfileRequest::Send(const std::string& name, const std::string& coment, int characterId, int sex) {
  SaveProfileRequestDto dto;
  dto.name = name;
  dto.comment = coment;
  dto.userCharacterId = characterId;
  dto.sex = sex;
  Post(dto);
}

// Sets the character alone; name, comment and sex go out with the DTO's own defaults.
void SaveProfileRequest::SenduserCharacterId(int id) {
  SaveProfileRequestDto dto;
  dto.userCharacterId = id;
  Post(dto);
}

void SaveRankUpOccupationRequest::Send(int userOccupationId) {
  SaveRankUpOccupationRequestDto dto;
  dto.userOccupationId = userOccupationId;
  Post(dto);
}

void SaveOccupationMaximumBreakRequest::Send(int userOccupationId) {
  SaveOccupationMaximumBreakRequestDto dto;
  dto.userOccupationId = userOccupationId;
  Post(dto);
}

// Without a password the member stays nullopt, which is distinct from an empty string.
void GenerateBackupKeyRequest::Send(int backupType, const std::optional<std::string>& password) {
  GenerateBackupKeyRequestDto dto;
  dto.backupType = backupType;
  dto.password = password;
  Post(dto);
}

void GetBackupUserRequest::Send(int osType, const std::string& backupKey,
                                const std::optional<std::string>& backupPassword) {
  GetBackupUserRequestDto dto;
  dto.osType = osType;
  dto.backupKey = backupKey;
  dto.password = backupPassword;
  Post(dto);
}

// INVALID_KEY never gets here, because IsSemiNomalResultCode has already turned it into a success.
// For other codes the service's answer decides: false lets Receive go on to the common error
// actions.
bool GetBackupUserRequest::OnErrorResponse(const CommonResponseDto&) {
  return ResultCodeErrorActionExecuteService().OnGetBackupUserRequest(*this);
}

void SaveGenerateInquiryKeyRequest::Send(const std::string& osName, const std::string& modelName,
                                         const std::string& deviceName) {
  SaveGenerateInquiryKeyRequestDto dto;
  dto.osName = osName;
  dto.modelName = modelName;
  dto.deviceName = deviceName;
  Post(dto);
}

}  // namespace Vantle
