#pragma once

// What the friend screens show.

#include "domain/friend/friend_information.h"

namespace Vantle {

struct FriendListPayload {
  SharedList<FriendInformation> Friends;
  std::string SearchUserId;  // The player's own.
  int MaxFriendCount = 0;
};

struct FriendRequestListPayload {
  SharedList<FriendRequestInformation> FriendRequests;
};

// The answer to sending a friend request.
struct FriendRequestPayload {
  int ResultCode = 0;
  SharedList<FriendSearchResultInformation> FriendSearchResults;  // Without the player who was asked.
};

struct FriendSearchResultPayload {
  SharedList<FriendSearchResultInformation> FriendSearchResults;
};

}  // namespace Vantle
