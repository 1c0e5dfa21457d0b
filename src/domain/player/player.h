#pragma once

// The logged-in player's own record: built at login, then changed in place as the server's replies arrive.

#include <memory>
#include <string>

#include "base/store_changes.h"
#include "domain/player/action_point.h"
#include "domain/player/experience_point.h"

namespace Vantle {

struct UserDto;
struct UserInformationDto;

struct Player {
  int Id = 0;
  std::string SearchUserId;  // The public id that others search for.
  std::string Name;
  int Sex = 0;
  int Level = 0;
  Vantle::ExperiencePoint ExperiencePoint;
  Vantle::ActionPoint ActionPoint;
  int Money = 0;
  int ChargePoint = 0;  // Diamonds.
  int GachaPoint = 0;
  int MaxCharacterCount = 0;
  int MaxFriendCount = 0;
  int MaxEquipmentCount = 0;
  int PartySetNumber = 0;
  std::string LastPlayTime;
  std::string Comment;
  int CharacterId = 0;  // The character on the profile.
  int CharacterLevelNumber = 0;
  int CharacterSkillLevelNumber = 0;
  int SupportUserCharacterId = 0;        // The member lent to other players.
  bool DeleteIngameSessionFlag = false;  // The server wants a stored battle checkpoint dropped.
  bool RegistrationEndFlag = false;
  bool SupportFixedFlag = false;
  bool FriendPointMessageFlag = false;  // The next two are still to be shown.
  int SupportCount = 0;
  int GivingGachaPoint = 0;

  // The holdings. Each change is noted, as a store's is. The only one with a bound: GameConstant::USER_MAX_MONEY.
  void AddMoney(int value);
  void SubtractMoney(int value) {
    StoreChanges::Note();
    Money -= value;
  }
  void SetMoney(int value) {
    StoreChanges::Note();
    Money = value;
  }
  void AddChargePoint(int value) {
    StoreChanges::Note();
    ChargePoint += value;
  }
  void SubtractChargePoint(int value) {
    StoreChanges::Note();
    ChargePoint -= value;
  }
  void SetChargePoint(int value) {
    StoreChanges::Note();
    ChargePoint = value;
  }
  void AddGachaPoint(int value) {
    StoreChanges::Note();
    GachaPoint += value;
  }
  void SubtractGachaPoint(int value) {
    StoreChanges::Note();
    GachaPoint -= value;
  }
  void AddMaxCharacterCount(int value) {
    StoreChanges::Note();
    MaxCharacterCount += value;
  }
  void AddMaxEquipmentCount(int value) {
    StoreChanges::Note();
    MaxEquipmentCount += value;
  }

  void SetProfile(std::string name, std::string comment, int charaId);
  void SetSex(int sex) { Sex = sex; }
  void SetPartySetNumber(int num) { PartySetNumber = num; }
  void SetSupportUserCharacterId(int num) { SupportUserCharacterId = num; }
  // Once fixed, the support member stays fixed.
  void SetSupportFixedFlag(bool value) { SupportFixedFlag = SupportFixedFlag || value; }
  void ResetDeleteIngameSessionFlag() { DeleteIngameSessionFlag = false; }
  void SetFriendPointMessageFlag(bool value) { FriendPointMessageFlag = value; }
  void SetSupportCount(int value) { SupportCount = value; }
  void SetGivingGachaPoint(int value) { GivingGachaPoint = value; }
};

class PlayerFactory {
 public:
  std::shared_ptr<Player> Create(const UserDto& userDto, const UserInformationDto& userInformationDto) const;
};

class PlayerRepository {
 public:
  // Null before the login.
  static std::shared_ptr<Vantle::Player> Player();
  // For code that only runs after the login: throws when there is no player.
  static Vantle::Player& LoggedInPlayer();

  // Throws when a player is already stored.
  void Set(std::shared_ptr<Vantle::Player> value) const;
  void Clear() const;
};

}  // namespace Vantle
