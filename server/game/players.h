// Other players as the caller sees them: the accounts of this server and the sample game's ten.
#pragma once

#include "server/game/call.h"

namespace Vantle::Server {

namespace FriendStatus {
// A guest is one that may be asked for friendship; a known guest has a request pending one way or the other.
constexpr int Friend = 1, Proposed = 2, Waiting = 3, Guest = 4, KnownGuest = 5, StorySupport = 6;
}  // namespace FriendStatus

UserInformationDto OwnProfile(const Account& account);
// Nothing for the caller, for a player still in the tutorial and for an unknown id.
std::optional<UserInformationDto> FindProfile(Call& call, int userId);
std::vector<UserInformationDto> Profiles(Call& call, const std::vector<int>& userIds);
// The newest accounts and then the sample players, without the caller and the caller's friends.
std::vector<UserInformationDto> Strangers(Call& call);

}  // namespace Vantle::Server
