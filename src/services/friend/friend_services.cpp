/*
 * Sends the friend requests and keeps the local stores of friends, received requests and search
 * results in step with the replies. Every service passes RequestFor two functions: the first
 * changes a store and builds the payload, the second hands that payload to OnCompleteHandler.
 * Store changes belong in the first, since the second may run again when the page is shown anew.
 * The three list services replace a whole store, while the four commands take a single user out of
 * one.
 */
#include "services/friend/friend_services.h"

#include "data/master_repositories.h"
#include "data/wire/common_dto.h"
#include "data/wire/user_records.h"
#include "domain/friend/friend_information.h"
#include "domain/player/player.h"
#include "domain/shared/shared_list.h"
#include "net/requests/friend_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

// An empty reply leaves an empty store, so users the server no longer lists disappear.
template <class Record>
SharedList<Record> ReplaceStoredUsers(const std::vector<UserInformationDto>& users) {
  const auto records = FriendRecordFactory<Record>().CreateList(users);
  // The repository object is only a handle: the records outlive it and are found again through
  // another instance.
  const FriendRecordRepository<Record> store;
  store.Clear();
  for (const auto& record : records) store.Set(record);
  return records;
}

// Answers those that remain.
template <class Record>
SharedList<Record> RemoveStoredUser(int userId) {
  const FriendRecordRepository<Record> store;
  store.Remove(userId);
  return store.FindAll();
}

}  // namespace

void GetFriendListService::Get() {
  RequestFor<GetFriendUsersRequest>(
      this,
      [](const auto& reply) {
        const Player& player = PlayerRepository::LoggedInPlayer();
        // The greatest number of friends comes from the master row of the player's level, not from
        // the reply.
        const auto level = NotNull(MasterLevelRepository().FindFromLevel(player.Level), "the player's level");
        return Take({ReplaceStoredUsers<FriendInformation>(reply.userInformationDtoList), player.SearchUserId,
                     level->maxFriend});
      },
      [this](const Taken& payload) { Complete(payload); })
      ->Send();
}

void GetFriendRequestListService::Get() {
  RequestFor<GetFriendRequestsRequest>(
      this,
      [](const auto& reply) {
        return Take({ReplaceStoredUsers<FriendRequestInformation>(reply.userInformationDtoList)});
      },
      [this](const Taken& payload) { Complete(payload); })
      ->Send();
}

void SearchFriendService::Search(int searchType, int id) {
  RequestFor<GetFriendsSearchRequest>(
      this,
      [](const auto& reply) {
        // Each search replaces the results of the one before.
        return Take({ReplaceStoredUsers<FriendSearchResultInformation>(reply.userInformationDtoList)});
      },
      [this](const Taken& payload) { Complete(payload); })
      ->Send(searchType, id);
}

void RequestFriendService::Request(int userId) {
  RequestFor<SaveFriendProposeRequest>(
      this,
      [userId](const CommonResponseDto& reply) {
        // Of the four commands only this one passes the reply's resultCode on, together with the
        // search results that remain.
        return Take({reply.resultCode, RemoveStoredUser<FriendSearchResultInformation>(userId)});
      },
      [this](const Taken& payload) { Complete(payload); })
      ->Send(userId);
}

void ApproveFriendRequestService::Approve(int userId) {
  // Only the store of received requests changes here. The new friend enters the friend store when
  // GetFriendListService next replaces it.
  RequestFor<SaveFriendAcceptRequest>(
      this, [userId](const CommonResponseDto&) { return Take({RemoveStoredUser<FriendRequestInformation>(userId)}); },
      [this](const Taken& payload) { Complete(payload); })
      ->Send(userId);
}

void RefuseFriendRequestService::Refuse(int userId) {
  RequestFor<SaveFriendResponseRejectRequest>(
      this, [userId](const CommonResponseDto&) { return Take({RemoveStoredUser<FriendRequestInformation>(userId)}); },
      [this](const Taken& payload) { Complete(payload); })
      ->Send(userId);
}

void RemoveFriendService::Remove(int userId) {
  RequestFor<SaveDivorceRequest>(
      this,
      [userId](const CommonResponseDto&) {
        return Take({RemoveStoredUser<FriendInformation>(userId), "", 0});
      },
      [this](const Taken& payload) { Complete(payload); })
      ->Send(userId);
}

}  // namespace Vantle
