// The requests around a battle.
#pragma once

#include "data/wire/endpoints/mission_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using AreaStartApi = EndpointApi<AreaStartRequestDto>;
using EventAreaStartApi = EndpointApi<EventAreaStartRequestDto>;
using EliteAreaStartApi = EndpointApi<EliteAreaStartRequestDto>;
using AreaClearApi = EndpointApi<AreaClearRequestDto>;
using EventAreaClearApi = EndpointApi<EventAreaClearRequestDto>;
using EliteAreaClearApi = EndpointApi<EliteAreaClearRequestDto>;
using AreaClearFailedApi = EndpointApi<AreaClearFailedRequestDto>;
using SaveAreaContinueApi = EndpointApi<SaveAreaContinueRequestDto>;
using GetEventAreasApi = EndpointApi<GetEventAreasRequestDto>;
using SupportUserListApi = EndpointApi<SupportUserListRequestDto>;

// The three starts consult OnErrorHandler.
template <class ApiType>
class AreaStartRequestBase : public ServerRequest<ApiType> {
 public:
  // Serves any record that has these three fields. ApiType names the record, so each kind of start
  // posts its own type through the same code.
  void Send(int areaId, int partySetNumber, int supportUserId) {
    typename ApiType::RequestRecord dto;
    dto.areaId = areaId;
    dto.partySetNumber = partySetNumber;
    dto.supportUserId = supportUserId;
    // `this->` is needed because the base class depends on ApiType: the compiler would not look
    // for a plain `Post` there.
    this->Post(dto);
  }
};

// The three kinds of clear differ only in their endpoint. A new kind can use this base if its
// record has the same four flags.
template <class ApiType>
class AreaClearRequestBase : public ServerRequest<ApiType> {
 public:
  // One result for each of the area's challenges, in order. Missing ones count as not met.
  void Send(std::vector<bool> evaluationResults, bool emergencyWaveFlag) {
    // Makes the list exactly three long, so that the indexes below stay in range: {true} becomes
    // true, false, false, an empty list becomes three times false, and a fourth result is dropped.
    // The list is the method's own copy, so the caller's keeps its length.
    evaluationResults.resize(3);
    typename ApiType::RequestRecord dto;
    dto.clearEvaluation1Flag = evaluationResults[0];
    dto.clearEvaluation2Flag = evaluationResults[1];
    dto.clearEvaluation3Flag = evaluationResults[2];
    dto.emergencyWaveFlag = emergencyWaveFlag;
    this->Post(dto);
  }
};

// Send comes from the base; only the answer to an error is set here, since the service has a
// separate function for each kind of start.
class AreaStartRequest : public AreaStartRequestBase<AreaStartApi> {
 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

class EventAreaStartRequest : public AreaStartRequestBase<EventAreaStartApi> {
 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

class EliteAreaStartRequest : public AreaStartRequestBase<EliteAreaStartApi> {
 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

// Leaves errors to the base class, unlike the starts.
class AreaClearRequest : public AreaClearRequestBase<AreaClearApi> {};

class EventAreaClearRequest : public AreaClearRequestBase<EventAreaClearApi> {};

class EliteAreaClearRequest : public AreaClearRequestBase<EliteAreaClearApi> {};

// Consults OnErrorHandler.
class AreaClearFailedRequest : public PlainRequest<AreaClearFailedApi> {
 private:
  // The handler's answer stands as it is: true ends the matter here, false lets the common action
  // open its popup.
  bool OnErrorResponse(const CommonResponseDto&) override { return OnErrorHandler(); }
};

// Consults OnErrorHandler.
class SaveAreaContinueRequest : public PlainRequest<SaveAreaContinueApi> {
 private:
  // As with a failed clear, the handler alone decides whether the common popup follows.
  bool OnErrorResponse(const CommonResponseDto&) override { return OnErrorHandler(); }
};

class GetEventAreasRequest : public PlainRequest<GetEventAreasApi> {};

class SupportUserListRequest : public ServerRequest<SupportUserListApi> {
 public:
  void Send(int areaId);
};

}  // namespace Vantle
