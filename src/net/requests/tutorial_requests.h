// The requests about the tutorial and unlocked features.
#pragma once

#include "data/wire/endpoints/tutorial_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using SaveTutorialStartApi = EndpointApi<SaveTutorialStartRequestDto>;
using SaveTutorialClearApi = EndpointApi<SaveTutorialClearRequestDto>;
using SaveFunctionUnlockApi = EndpointApi<SaveFunctionUnlockRequestDto>;
using UserDefaultApi = EndpointApi<UserDefaultRequestDto>;

// Consults OnErrorHandler.
class SaveTutorialStartRequest : public ServerRequest<SaveTutorialStartApi> {
 public:
  void Send(int tutorialId);

 private:
  bool OnErrorResponse(const CommonResponseDto&) override { return OnErrorHandler(); }
};

// Names the starting member, if one has been chosen. Consults OnErrorHandler.
class SaveTutorialClearRequest : public ServerRequest<SaveTutorialClearApi> {
 public:
  void Send();

 private:
  bool OnErrorResponse(const CommonResponseDto&) override { return OnErrorHandler(); }
};

class SaveFunctionUnlockRequest : public ServerRequest<SaveFunctionUnlockApi> {
 public:
  void Send(int functionId);
};

}  // namespace Vantle
