// The three lists of other players that the server keeps, and the four commands on them.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/friend/friend_payloads.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

template <class Payload>
class FriendServiceBase : public std::enable_shared_from_this<FriendServiceBase<Payload>> {
 public:
  // Called only on success: once, or again when the page failed to show it and the player retried.
  Handler<void(std::shared_ptr<Payload>)> OnCompleteHandler;

 protected:
  // What the take-in of a reply answers, and its show is given.
  using Taken = std::shared_ptr<Payload>;
  static Taken Take(Payload payload) { return Share(std::move(payload)); }
  void Complete(const Taken& payload) { OnCompleteHandler(payload); }
};

class GetFriendListService : public FriendServiceBase<FriendListPayload> {
 public:
  void Get();
};

class GetFriendRequestListService : public FriendServiceBase<FriendRequestListPayload> {
 public:
  void Get();
};

class SearchFriendService : public FriendServiceBase<FriendSearchResultPayload> {
 public:
  // Type 1 asks for recommended players; type 2 for the one with this search id.
  void Search(int searchType, int id);
};

class RequestFriendService : public FriendServiceBase<FriendRequestPayload> {
 public:
  void Request(int userId);
};

class ApproveFriendRequestService : public FriendServiceBase<FriendRequestListPayload> {
 public:
  void Approve(int userId);
};

class RefuseFriendRequestService : public FriendServiceBase<FriendRequestListPayload> {
 public:
  void Refuse(int userId);
};

// Its payload has neither the search id nor the greatest number of friends.
class RemoveFriendService : public FriendServiceBase<FriendListPayload> {
 public:
  void Remove(int userId);
};

}  // namespace Vantle
