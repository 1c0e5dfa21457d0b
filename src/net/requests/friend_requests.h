// The requests about friends.
#pragma once

#include "data/wire/endpoints/friend_dto.h"
#include "net/endpoints/base_client.h"
#include "net/requests/server_request.h"

namespace Vantle {

using GetFriendUsersApi = EndpointApi<GetFriendUsersRequestDto>;
using GetFriendRequestsApi = EndpointApi<GetFriendRequestsRequestDto>;
using GetFriendsSearchApi = EndpointApi<GetFriendsSearchRequestDto>;
using SaveFriendProposeApi = EndpointApi<SaveFriendProposeRequestDto>;
using SaveFriendAcceptApi = EndpointApi<SaveFriendAcceptRequestDto>;
using SaveFriendResponseRejectApi = EndpointApi<SaveFriendResponseRejectRequestDto>;
using SaveDivorceApi = EndpointApi<SaveDivorceRequestDto>;
using SaveFriendRequestCancelApi = EndpointApi<SaveFriendRequestCancelRequestDto>;

// Adds no Send of its own, since there are no values for a caller to pass.
class GetFriendUsersRequest : public PlainRequest<GetFriendUsersApi> {};

class GetFriendRequestsRequest : public PlainRequest<GetFriendRequestsApi> {};

// Finding nobody counts as success.
class GetFriendsSearchRequest : public ServerRequest<GetFriendsSearchApi> {
 public:
  void Send(int searchType, int id);

 private:
  // Only this code is excused; other failures stay errors. The caller's success path therefore
  // also runs when there is nobody to show, and must allow for an empty result.
  bool IsSemiNomalResultCode(int resultCode) const override { return resultCode == ResultCode::FRIEND_SEARCH_MISSING; }
};

// Being friends already counts as success.
class SaveFriendProposeRequest : public ServerRequest<SaveFriendProposeApi> {
 public:
  void Send(int userId);

 private:
  // Since this code does not reach OnErrorResponse, a success is no proof that a new proposal was
  // made. A caller that needs to know must look at the result code.
  bool IsSemiNomalResultCode(int resultCode) const override {
    return resultCode == ResultCode::FRIEND_REQUEST_ALEADY_FRIEND;
  }
  // Answers true where the service knew the code, and false to let the common action open its
  // popup.
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

// Excuses no code, unlike the proposal: a refusal to accept stays an error, and goes to the
// service first.
class SaveFriendAcceptRequest : public ServerRequest<SaveFriendAcceptApi> {
 public:
  void Send(int userId);

 private:
  bool OnErrorResponse(const CommonResponseDto& responseDto) override;
};

// Names the other user just as accepting does, but has no error answer of its own, so a failure
// goes the base class's way.
class SaveFriendResponseRejectRequest : public ServerRequest<SaveFriendResponseRejectApi> {
 public:
  void Send(int userId);
};

class SaveDivorceRequest : public ServerRequest<SaveDivorceApi> {
 public:
  void Send(int userId);
};

}  // namespace Vantle
