// Friends. A relation is kept in both accounts; a sample player has none, and answers a request at once or never.
#include "data/wire/endpoints/friend_dto.h"
#include "server/api/routes.h"
#include "server/game/players.h"

namespace Vantle::Server {
namespace {

// What Relate is to leave between two players. Proposed has a direction, from the caller to the
// other; None clears whatever there was.
enum class Relation { None, Friends, Proposed };

// Clears all three lists, so that Relate can then enter the id in just one of them.
void Forget(Account& account, int userId) {
  for (auto* ids : {&account.friendIds, &account.sentRequestIds, &account.receivedRequestIds}) std::erase(*ids, userId);
}

bool HasRoomForFriend(const Call& call, const Account& account) {
  return std::ssize(account.friendIds) < call.game.Level(account.level).maxFriend;
}

// The one place that changes relations, so that both accounts agree. If the store has no account
// for the id, as with a sample player, only the caller's side is kept.
void Relate(Call& call, int userId, Relation relation) {
  Account& own = call.account;
  std::optional<Account> other = call.store.Load(userId);
  // Old ties go before the room is counted, so a friend already in the list does not take up a
  // place against itself.
  Forget(own, userId);
  if (other) Forget(*other, own.id);
  if (relation != Relation::None) {
    // Room is needed on both sides even for a mere request, though only friendships count towards
    // the limit.
    RefuseUnless(HasRoomForFriend(call, own), ResultCode::FRIEND_REQUEST_LIMITED);
    RefuseUnless(!other || HasRoomForFriend(call, *other), ResultCode::FRIEND_TARGET_REQUEST_LIMITED);
    const bool friends = relation == Relation::Friends;
    (friends ? own.friendIds : own.sentRequestIds).push_back(userId);
    // A request is entered as sent on the caller's side and as received on the other; a friendship
    // goes into the same list on both.
    if (other) (friends ? other->friendIds : other->receivedRequestIds).push_back(own.id);
  }
  // Only the other account is saved here. Should the id be the caller's own, `other` is a second
  // copy of the account in hand, and it must not be written.
  if (other && other->id != own.id) call.store.Save(*other);
}

void GetFriends(Call& call, const GetFriendUsersRequestDto&, GetFriendUsersResponseDto& reply) {
  reply.userInformationDtoList = Profiles(call, call.account.friendIds);
}

void GetFriendRequests(Call& call, const GetFriendRequestsRequestDto&, GetFriendRequestsResponseDto& reply) {
  reply.userInformationDtoList = Profiles(call, call.account.receivedRequestIds);
}

void SearchPlayers(Call& call, const GetFriendsSearchRequestDto& request, GetFriendsSearchResponseDto& reply) {
  constexpr int Recommended = 1, BySearchId = 2;
  std::vector<UserInformationDto>& found = reply.userInformationDtoList;
  if (request.searchTypeId == Recommended) {
    // Recommends only players with whom no relation or request stands, going by the status Guest.
    found = AllBy(Strangers(call), &UserInformationDto::friendStatus, FriendStatus::Guest);
  } else {
    RefuseUnless(request.searchTypeId == BySearchId);
    const auto* sample =
        FindIf(call.game.players, [&](const auto& player) { return player.profile.searchUserId == request.value; });
    if (sample) found = Profiles(call, {sample->profile.userId});
    // Real players are searched by their user id plus a fixed base: base + 7 finds user 7. The
    // comparison keeps the id above 0, and sample players, who have search ids of their own, are
    // tried first.
    if (!sample && request.value > Account::SearchIdBase)
      found = Profiles(call, {request.value - Account::SearchIdBase});
  }
  RefuseUnless(!found.empty(), ResultCode::FRIEND_SEARCH_MISSING);
}

void Propose(Call& call, const SaveFriendProposeRequestDto& request, SaveFriendProposeResponseDto&) {
  const std::optional<UserInformationDto> other = FindProfile(call, request.friendUserId);
  RefuseUnless(other.has_value());
  // A request of one's own that waits still is the same answer as a friendship: already asked.
  RefuseUnless(other->friendStatus != FriendStatus::Friend && !Holds(call.account.sentRequestIds, other->userId),
               ResultCode::FRIEND_REQUEST_ALEADY_FRIEND);
  const SamplePlayer* sample = call.game.FindSamplePlayer(other->userId);
  // If the other side's request is already waiting, asking back settles it as a friendship at
  // once, as does asking a sample player who accepts. Otherwise the request is left standing.
  const bool isMutual = other->friendStatus == FriendStatus::Waiting || (sample && sample->acceptsRequests);
  Relate(call, other->userId, isMutual ? Relation::Friends : Relation::Proposed);
}

void Accept(Call& call, const SaveFriendAcceptRequestDto& request, SaveFriendAcceptResponseDto&) {
  // Without this check a caller could become anyone's friend unasked. Relate then removes the
  // request from both accounts as it enters the friendship.
  RefuseUnless(Holds(call.account.receivedRequestIds, request.friendUserId), ResultCode::FRIEND_REQUEST_MISSING);
  Relate(call, request.friendUserId, Relation::Friends);
}

// Ending what the other side has ended already is no error: the caller's list was only out of date.
template <class Request, std::vector<int> Account::*Ids>
void EndRelation(Call& call, const Request& request, typename Request::Response&) {
  // `Ids` is the list in which the other player must stand for this endpoint to act; otherwise
  // nothing changes and the reply is still a success.
  if (Holds(call.account.*Ids, request.friendUserId)) Relate(call, request.friendUserId, Relation::None);
}

}  // namespace

void AddFriendEndpoints(Routes& routes) {
  routes.Add(GetFriends);
  routes.Add(GetFriendRequests);
  routes.Add(SearchPlayers);
  routes.Add(Propose);
  routes.Add(Accept);
  // Reject, cancel and divorce share one function and differ in the list they look at, so that
  // cancelling a request, for example, cannot end a friendship.
  routes.Add(EndRelation<SaveFriendResponseRejectRequestDto, &Account::receivedRequestIds>);
  routes.Add(EndRelation<SaveFriendRequestCancelRequestDto, &Account::sentRequestIds>);
  routes.Add(EndRelation<SaveDivorceRequestDto, &Account::friendIds>);
}

}  // namespace Vantle::Server
