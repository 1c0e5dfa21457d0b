/*
 * Fills records of other players from the server's user data and remembers which support was
 * picked for battle. Friends, requests, search hits and supports all go through the same Read, so
 * a change there affects all four. Supports additionally receive an id from the caller.
 */
#include "domain/friend/friend_information.h"

#include "base/format.h"
#include "base/log.h"
#include "core/util/game_string_utility.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"

namespace Vantle {

namespace {

// Kept outside the repository's table, so the selection does not depend on what the table holds.
StaticStore<std::shared_ptr<SupportPlayerInformation>> selectedSupportPlayer;

}  // namespace

// One odd record of another player must not cost the whole list, so nothing here throws.
void OtherPlayerInformation::Read(const UserInformationDto& dto) {
  UserId = dto.userId;
  Name = dto.userName;
  Level = dto.userLevelNumber;
  CharacterId = dto.characterId;
  CharacterLevel = dto.characterLevelNumber;
  ActiveSkillLevel = dto.characterSkillLevelNumber;
  FriendStatus = dto.friendStatus;
  // A time that cannot be parsed is treated as 0, the start of the Unix epoch.
  LastPlayTime = GameStringUtility::UnixTimeToLastPlayTime(ParseInt64(dto.lastPlayedUnixTime).value_or(0));
  Message = dto.comment;
  SearchUserId = dto.searchUserId;
  LimitBreak = dto.characterLimitBreakValue;
  // Without a master row only Rarity is left untouched, which is Rarity1 on a new record.
  if (const auto character = MasterCharacterRepository().Find(dto.characterId)) {
    Rarity = static_cast<Vantle::Rarity>(character->characterRarityId);
  } else {
    Log::Warning("Not Found master_characters id:{0}", dto.characterId);
  }
}

std::shared_ptr<SupportPlayerInformation> SupportPlayerInformationFactory::Create(int id,
                                                                                  const UserInformationDto& dto) const {
  auto support = FriendRecordFactory<SupportPlayerInformation>().Create(dto);
  // The repository is keyed by this Id rather than by UserId, so it must be set before the support
  // is stored.
  support->Id = id;
  return support;
}

std::shared_ptr<SupportPlayerInformation> SupportPlayerInformationRepository::SelectedSupportPlayer() {
  return *selectedSupportPlayer;
}

void SupportPlayerInformationRepository::SetSelectSupportPlayer(std::shared_ptr<SupportPlayerInformation> value) const {
  *selectedSupportPlayer = std::move(value);
}

}  // namespace Vantle
