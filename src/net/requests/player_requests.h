// The requests about the profile, occupations and moving an account.
#pragma once

#include "data/wire/endpoints/player_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using SaveProfileApi = EndpointApi<SaveProfileRequestDto>;
using SaveRankUpOccupationApi = EndpointApi<SaveRankUpOccupationRequestDto>;
using SaveOccupationMaximumBreakApi = EndpointApi<SaveOccupationMaximumBreakRequestDto>;
using GenerateBackupKeyApi = EndpointApi<GenerateBackupKeyRequestDto>;
using GetBackupUserApi = EndpointApi<GetBackupUserRequestDto>;
using SaveGenerateInquiryKeyApi = EndpointApi<SaveGenerateInquiryKeyRequestDto>;

// Consults OnErrorHandler.
class SaveProfileRequest : public ServerRequest<SaveProfileApi> {
 public:
  void Send(const std::string& name, const std::string& coment, int characterId, int sex);
  // Sends 0 as the character id. The overloads differ only in their number of arguments, so in the
  // call with three the last int is the sex, not the character.
  void Send(const std::string& name, const std::string& coment, int sex) { Send(name, coment, 0, sex); }
  void SenduserCharacterId(int id);

 private:
  // The owner's handler settles the error: true ends the matter, false passes it on to the common
  // error actions. Set OnErrorHandler before Send.
  bool OnErrorResponse(const CommonResponseDto&) override { return OnErrorHandler(); }
};

// Overrides neither error hook, so any result code but SUCCESS goes straight to the common error
// actions.
class SaveRankUpOccupationRequest : public ServerRequest<SaveRankUpOccupationApi> {
 public:
  void Send(int userOccupationId);
};

class SaveOccupationMaximumBreakRequest : public ServerRequest<SaveOccupationMaximumBreakApi> {
 public:
  void Send(int userOccupationId);
};

class GenerateBackupKeyRequest : public ServerRequest<GenerateBackupKeyApi> {
 public:
  void Send(int backupType, const std::optional<std::string>& password = std::nullopt);
};

// An unknown key counts as success: look at the code.
class GetBackupUserRequest : public ServerRequest<GetBackupUserApi> {
 public:
  void Send(int osType, const std::string& backupKey, const std::optional<std::string>& backupPassword);

 private:
  // With INVALID_KEY, IsError answers false, so the take-in and the show both run as they do after
  // SUCCESS. Steps that need a found user must therefore check ResponseDto's resultCode first.
  // Without this override the code would reach OnErrorResponse instead.
  bool IsSemiNomalResultCode(int resultCode) const override { return resultCode == ResultCode::INVALID_KEY; }
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

class SaveGenerateInquiryKeyRequest : public ServerRequest<SaveGenerateInquiryKeyApi> {
 public:
  void Send(const std::string& osName, const std::string& modelName, const std::string& deviceName);
};

}  // namespace Vantle
