/*
 * Builds the profiles by which players see one another. OwnProfile turns an account into a
 * profile, and FindProfile picks between a sample player and a stored account and then adds the
 * relation to the caller. Profiles and Strangers go through FindProfile, so its exclusions hold
 * for lists too.
 */
#include "server/game/players.h"

#include "base/format.h"

namespace Vantle::Server {
namespace {

// Friendship is looked up first, so it wins over a request that is still listed; an id in none of
// the lists is a guest.
int RelationTo(const Account& account, int userId) {
  if (Holds(account.friendIds, userId)) return FriendStatus::Friend;
  if (Holds(account.sentRequestIds, userId)) return FriendStatus::Proposed;
  return Holds(account.receivedRequestIds, userId) ? FriendStatus::Waiting : FriendStatus::Guest;
}

void SetLastPlayed(UserInformationDto& profile, int64_t unixSeconds) {
  profile.lastPlayedUnixTime = ToText(unixSeconds);
  profile.lastPlayed = DateTime::FromUnixSeconds(unixSeconds).ToString();
}

}  // namespace

// Leaves friendStatus alone, since that depends on who is looking; FindProfile sets it.
UserInformationDto OwnProfile(const Account& account) {
  UserInformationDto profile{.userId = account.id,
                             .searchUserId = account.SearchId(),
                             .userName = account.name,
                             .comment = account.comment,
                             .userLevelNumber = account.level,
                             .registrationEndFlag = !account.tutorial};
  SetLastPlayed(profile, account.lastPlayed);
  const auto* set = FindBy(account.userPlayerSetDtoList, &UserPlayerSetDto::setNumber, account.partySetNumber);
  profile.occupationId = set ? set->occupationId : 1;

  const UserCharacterDto* lent = FindById(account.userCharacterDtoList, account.supportUserCharacterId);
  // When the chosen support member is not found, the first member stands in. With no members at
  // all the character fields keep their defaults.
  if (!lent && !account.userCharacterDtoList.empty()) lent = &account.userCharacterDtoList.front();
  if (lent) {
    profile.characterId = lent->characterId;
    profile.characterLevelNumber = lent->characterLevelNumber;
    profile.characterSkillLevelNumber = lent->skillLevelNumber;
    profile.characterLimitBreakValue = lent->limitBreakValue;
  }
  return profile;
}

std::optional<UserInformationDto> FindProfile(Call& call, int userId) {
  UserInformationDto profile;
  if (const SamplePlayer* sample = call.game.FindSamplePlayer(userId)) {
    // Sample players never play, so each last played a while of its own length before the caller's account was made:
    // a fixed moment, which the caller sees grow older as time goes on.
    constexpr int64_t SecondsApart = 1700;
    // The distance from the start of the list is the player's index. Index 3 gives 1700 * 3 * 3 =
    // 15,300 seconds, or 4 hours 15 minutes, before the account was made; index 0 gives that very
    // moment.
    const int64_t place = sample - call.game.players.data();
    const DateTime since = DateTime::Parse(call.account.created).value_or(call.now);
    profile = sample->profile;
    SetLastPlayed(profile, since.UnixSeconds() - SecondsApart * place * place);
  } else {
    const std::shared_ptr<const Account> other = userId == call.account.id ? nullptr : call.store.Read(userId);
    if (!other || other->tutorial) return std::nullopt;
    profile = OwnProfile(*other);
  }
  profile.friendStatus = RelationTo(call.account, userId);
  return profile;
}

// Ids without a profile are skipped, so the answer may be shorter than the list and must not be
// matched to it by position.
std::vector<UserInformationDto> Profiles(Call& call, const std::vector<int>& userIds) {
  std::vector<UserInformationDto> profiles;
  for (const int userId : userIds) {
    if (auto profile = FindProfile(call, userId)) profiles.push_back(std::move(*profile));
  }
  return profiles;
}

std::vector<UserInformationDto> Strangers(Call& call) {
  constexpr int MostAccounts = 6;
  std::vector<int> ids = call.store.NewestAccountIds(MostAccounts);
  for (const SamplePlayer& sample : call.game.players) ids.push_back(sample.profile.userId);
  // Only friends go here. The caller's own id may be among the newest, and FindProfile drops it
  // along with accounts still in the tutorial.
  std::erase_if(ids, [&](int id) { return Holds(call.account.friendIds, id); });
  return Profiles(call, ids);
}

}  // namespace Vantle::Server
