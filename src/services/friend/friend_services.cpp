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

template <class Record>
SharedList<Record> ReplaceStoredUsers(const std::vector<UserInformationDto>& users) {
  const auto records = FriendRecordFactory<Record>().CreateList(users);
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
  RequestFor<GetFriendUsersRequest>(this, [this](const auto& reply) {
    const Player& player = PlayerRepository::LoggedInPlayer();
    const auto level = NotNull(MasterLevelRepository().FindFromLevel(player.Level), "the player's level");
    Complete(
        {ReplaceStoredUsers<FriendInformation>(reply.userInformationDtoList), player.SearchUserId, level->maxFriend});
  })->Send();
}

void GetFriendRequestListService::Get() {
  RequestFor<GetFriendRequestsRequest>(this, [this](const auto& reply) {
    Complete({ReplaceStoredUsers<FriendRequestInformation>(reply.userInformationDtoList)});
  })->Send();
}

void SearchFriendService::Search(int searchType, int id) {
  RequestFor<GetFriendsSearchRequest>(this, [this](const auto& reply) {
    Complete({ReplaceStoredUsers<FriendSearchResultInformation>(reply.userInformationDtoList)});
  })->Send(searchType, id);
}

void RequestFriendService::Request(int userId) {
  RequestFor<SaveFriendProposeRequest>(this, [this, userId](const CommonResponseDto& reply) {
    Complete({reply.resultCode, RemoveStoredUser<FriendSearchResultInformation>(userId)});
  })->Send(userId);
}

void ApproveFriendRequestService::Approve(int userId) {
  RequestFor<SaveFriendAcceptRequest>(this, [this, userId](const CommonResponseDto&) {
    Complete({RemoveStoredUser<FriendRequestInformation>(userId)});
  })->Send(userId);
}

void RefuseFriendRequestService::Refuse(int userId) {
  RequestFor<SaveFriendResponseRejectRequest>(this, [this, userId](const CommonResponseDto&) {
    Complete({RemoveStoredUser<FriendRequestInformation>(userId)});
  })->Send(userId);
}

void RemoveFriendService::Remove(int userId) {
  RequestFor<SaveDivorceRequest>(this, [this, userId](const CommonResponseDto&) {
    Complete({RemoveStoredUser<FriendInformation>(userId), "", 0});
  })->Send(userId);
}

}  // namespace Vantle
