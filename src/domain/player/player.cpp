/*
 * Builds the player from the server's records and the master level, and holds the one stored
 * instance for the whole program. Callers share that object through the repository, so a change
 * made through one pointer is seen by all of them.
 */
#include "domain/player/player.h"

#include <algorithm>

#include "base/require.h"
#include "base/static_store.h"
#include "core/constants/game_constant.h"
#include "core/util/time_utility.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

namespace {

StaticStore<std::shared_ptr<Player>> storedPlayer;

}  // namespace

// The sum is taken in 64 bits, so that it cannot overflow before the cap is applied.
void Player::AddMoney(int value) {
  StoreChanges::Note();
  Money = static_cast<int>(std::min<int64_t>(int64_t{Money} + value, GameConstant::USER_MAX_MONEY));
}

// Notes no store change, unlike the changes to the holdings.
void Player::SetProfile(std::string name, std::string comment, int charaId) {
  Name = std::move(name);
  Comment = std::move(comment);
  SupportUserCharacterId = charaId;
}

std::shared_ptr<Player> PlayerFactory::Create(const UserDto& userDto,
                                              const UserInformationDto& userInformationDto) const {
  // A level id of 0 is read as 1. The id only finds the master record; the level shown comes from
  // that record's levelNumber, and a missing record stops the creation.
  const int levelId = userDto.levelId == 0 ? 1 : userDto.levelId;
  const auto level = NotNull(MasterLevelRepository().Find(levelId), "the master level of the player");
  // The initializers have to follow the order in which Player declares its fields. Constructing
  // ActionPoint already credits the points recovered since staminaTime. Fields left out, such as
  // SupportCount, keep their defaults.
  return Share(Player{
      .Id = userDto.id,
      .SearchUserId = userDto.searchUserId,
      .Name = userDto.name,
      .Sex = userDto.sex,
      .Level = level->levelNumber,
      .ExperiencePoint = {level->experience, userDto.levelExperience},
      .ActionPoint = {level->maxStamina, userDto.stamina, TimeUtility::UnixTimeStringToLong(userDto.staminaTime)},
      .Money = userDto.gameMoney,
      .ChargePoint = userDto.chargeMoney,
      .GachaPoint = userDto.gachaPoint,
      .MaxCharacterCount = userDto.maxCharacterBoxCount,
      .MaxFriendCount = level->maxFriend,
      .MaxEquipmentCount = userDto.maxPlayerEquipmentBoxCount,
      .PartySetNumber = userDto.partySetNumber,
      .LastPlayTime = userDto.lastDate,
      .Comment = userInformationDto.comment,
      .CharacterId = userInformationDto.characterId,
      .CharacterLevelNumber = userInformationDto.characterLevelNumber,
      .CharacterSkillLevelNumber = userInformationDto.characterSkillLevelNumber,
      .SupportUserCharacterId = userDto.supportUserCharacterId,
      .DeleteIngameSessionFlag = userDto.deleteIngameSessionFlag,
      .RegistrationEndFlag = userDto.registrationEndFlag,
      .SupportFixedFlag = userDto.supportFixedFlg,
  });
}

std::shared_ptr<Player> PlayerRepository::Player() { return *storedPlayer; }

Player& PlayerRepository::LoggedInPlayer() { return Deref(*storedPlayer, "the logged-in player"); }

// Replacing a player takes a Clear first. The check comes before the note, so a refused call notes
// nothing.
void PlayerRepository::Set(std::shared_ptr<Vantle::Player> value) const {
  Require(*storedPlayer == nullptr, "player exist.");
  StoreChanges::Note();
  *storedPlayer = std::move(value);
}

void PlayerRepository::Clear() const { storedPlayer->reset(); }

}  // namespace Vantle
