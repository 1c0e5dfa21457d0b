// Giving things to the caller and taking payment.
#pragma once

#include "server/game/call.h"

namespace Vantle::Server {

constexpr int MostGold = 99'999'999;

// What a request granted, in the shape of the replies. Item amounts are gains.
struct Granted {
  int gameMoney = 0;
  int chargeMoney = 0;
  int gachaPoint = 0;
  std::vector<UserCharacterDto> characters;
  std::vector<UserItemDto> items;
  std::vector<UserEquipmentDto> equipment;
  std::vector<UserRecipeDto> recipes;
};

// The code with which a reward is refused because it does not fit, or 0.
int ObstacleTo(const Call& call, Reward reward);
void Grant(Call& call, Reward reward, Granted& granted);
void AddGold(Account& account, int amount);
UserCharacterDto AddMember(Call& call, int characterId);
// Whether the character was new to the book.
bool EnterInBook(Call& call, int characterId);
UserEquipmentDto AddEquipment(Call& call, int equipmentId);
UserMailDto SendPresent(Call& call, Reward reward, const std::string& subject, const std::string& body);

// These refuse the request when the caller has too little.
void PayCurrency(Account& account, int itemId, int64_t amount);
// Answers the stacks with their new totals.
std::vector<UserItemDto> PayItems(Account& account, const std::vector<Reward>& prices);

// The stacks that are not used up. A used-up stack stays in the account, so that an item keeps its id.
std::vector<UserItemDto> HeldItems(const Account& account);

bool IsInTeam(const Account& account, int userCharacterId);
bool IsExpendable(const Account& account, const UserCharacterDto& member);
// Takes a member away; refuses one that is not owned, protected or in a team.
UserCharacterDto ConsumeMember(Account& account, int userCharacterId);

}  // namespace Vantle::Server
