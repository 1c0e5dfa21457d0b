/*
 * Adds to and takes from what an account holds. For a reward, callers ask ObstacleTo whether it
 * fits and then call Grant, which does not refuse by itself and collects the gains in a Granted
 * for the reply. Payments check and deduct in one step. A refusal can come after part of the work
 * is done, which is harmless only because the account is saved when the request succeeds and not
 * before.
 */
#include "server/game/inventory.h"

#include <algorithm>

#include "base/require.h"

namespace Vantle::Server {
namespace {

constexpr int MostDiamonds = 9'999'999;
constexpr int MostFriendPoints = 999'999;
// The limit itself may be reached: 9'990 held and 9 more fit, while 10 more are refused.
constexpr int MostInStack = 9'999;

// Returns the gain, not the new total: with 20 held and 5 added, the stack has 25 and the result
// says 5. "New" means that the account had no row for the item. PayItems leaves used-up rows in
// place at 0, so regaining such an item is not new.
UserItemDto AddToStack(Call& call, Reward reward) {
  std::vector<UserItemDto>& items = call.account.userItemDtoList;
  UserItemDto* stack = FindBy(items, &UserItemDto::itemId, reward.itemId);
  const bool isNew = stack == nullptr;
  if (isNew)
    stack = &items.emplace_back(UserItemDto{.id = call.NewRowId(), .userId = call.account.id, .itemId = reward.itemId});
  stack->amount += reward.amount;

  // Changed as a copy, so that the gain and its flag do not overwrite the stack's total.
  UserItemDto gain = *stack;
  gain.amount = reward.amount;
  gain.isNewItem = isNew;
  return gain;
}

void AddRecipe(Call& call, int itemId, Granted& granted) {
  const auto& recipe =
      Deref(FindBy(call.game.master.masterRecipeDtoList, &MasterRecipeDto::itemId, itemId), "a recipe");
  // A recipe is known or not known, so a second one adds no row and does not show in the reply.
  if (FindBy(call.account.userRecipeDtoList, &UserRecipeDto::recipeId, recipe.id)) return;
  call.account.userRecipeDtoList.push_back({call.NewRowId(), call.account.id, itemId, recipe.id});
  granted.recipes.push_back(call.account.userRecipeDtoList.back());
}

}  // namespace

// Answers 0 when the reward fits, or else the code to refuse with, and changes nothing. It sees
// only what is held now, so several rewards need a check before each Grant. With 99 of 100 member
// places filled, the first of two single members passes and the second does not.
int ObstacleTo(const Call& call, Reward reward) {
  const Account& account = call.account;
  // The sum is made in 64 bits, so a large amount cannot overflow and slip under the limit.
  const auto over = [&](int64_t held, int most, int code) { return held + reward.amount > most ? code : 0; };
  switch (call.game.Item(reward.itemId).itemCategoryId) {
    case ItemCategory::Diamonds: return over(account.chargeMoney, MostDiamonds, ResultCode::CHARGE_MONEY_MAX_AMOUNT);
    case ItemCategory::Gold: return over(account.gameMoney, MostGold, ResultCode::GAME_MONEY_MAX_AMOUNT);
    case ItemCategory::FriendPoints:
      return over(account.gachaPoint, MostFriendPoints, ResultCode::GACHA_POINT_MAX_AMOUNT);
    case ItemCategory::Member:
      return over(std::ssize(account.userCharacterDtoList), account.maxCharacterBoxCount,
                  ResultCode::CHARACTER_BOX_MAX_AMOUNT);
    case ItemCategory::Equipment:
      return over(std::ssize(account.userEquipmentDtoList), account.maxPlayerEquipmentBoxCount,
                  ResultCode::EQUIPMENT_BOX_MAX_AMOUNT);
    default: {
      const UserItemDto* stack = FindBy(account.userItemDtoList, &UserItemDto::itemId, reward.itemId);
      return over(stack ? stack->amount : 0, MostInStack, ResultCode::MAX_AMOUNT);
    }
  }
}

// Limits are not checked here, apart from the cap in AddGold; call ObstacleTo first. `granted` is
// added to, not reset, so one object can gather many rewards.
void Grant(Call& call, Reward reward, Granted& granted) {
  const GetMasterResponseDto& master = call.game.master;
  switch (call.game.Item(reward.itemId).itemCategoryId) {
    case ItemCategory::Diamonds:
      call.account.chargeMoney += reward.amount;
      granted.chargeMoney += reward.amount;
      break;
    case ItemCategory::Gold:
      AddGold(call.account, reward.amount);
      granted.gameMoney += reward.amount;
      break;
    case ItemCategory::FriendPoints:
      call.account.gachaPoint += reward.amount;
      granted.gachaPoint += reward.amount;
      break;
    case ItemCategory::Member: {
      const int id = Deref(FindBy(master.masterCharacterDtoList, &MasterCharacterDto::itemId, reward.itemId)).id;
      // Every unit becomes a row with its own id, so an amount of 3 gives three level 1 members.
      for (int i = 0; i < reward.amount; ++i) granted.characters.push_back(AddMember(call, id));
      break;
    }
    case ItemCategory::Equipment: {
      const int id = Deref(FindBy(master.masterEquipmentDtoList, &MasterEquipmentDto::itemId, reward.itemId)).id;
      for (int i = 0; i < reward.amount; ++i) granted.equipment.push_back(AddEquipment(call, id));
      break;
    }
    case ItemCategory::Recipe: AddRecipe(call, reward.itemId, granted); break;
    default: {
      const UserItemDto gain = AddToStack(call, reward);
      // Gains of the same stack are joined by row id: rewards of 3 and 5 appear as one entry of 8,
      // which keeps the "new" flag of the first.
      UserItemDto* earlier = FindById(granted.items, gain.id);
      earlier ? void(earlier->amount += gain.amount) : granted.items.push_back(gain);
    }
  }
}

// Gold above the limit is lost without a refusal. The sum is made in 64 bits because two large
// ints could overflow before the cap applies.
void AddGold(Account& account, int amount) {
  account.gameMoney = static_cast<int>(std::min<int64_t>(int64_t{account.gameMoney} + amount, MostGold));
}

UserCharacterDto AddMember(Call& call, int characterId) {
  const MasterCharacterDto& character = call.game.Character(characterId);
  UserCharacterDto member{.id = call.NewRowId(),
                          .itemId = character.itemId,
                          .characterId = characterId,
                          .characterLevelNumber = 1,
                          .skillLevelNumber = 1,
                          .chargeSkillLevelNumber = 1,
                          .fortuneValue = 1};
  call.account.userCharacterDtoList.push_back(member);
  // Set after the row is stored, so only the returned copy carries the flag.
  member.isNewCharacter = EnterInBook(call, characterId);
  return member;
}

// Answers whether this is the character's first entry. ConsumeMember does not touch the book, so a
// character that was used up and gained again does not count as new.
bool EnterInBook(Call& call, int characterId) {
  if (FindBy(call.account.book, &UserCharacterBookDto::characterId, characterId)) return false;
  call.account.book.push_back({characterId, call.game.Character(characterId).bookNumber, call.now.ToString()});
  return true;
}

UserEquipmentDto AddEquipment(Call& call, int equipmentId) {
  UserEquipmentDto piece{.id = call.NewRowId(),
                         .userId = call.account.id,
                         .itemId = call.game.Equipment(equipmentId).itemId,
                         .equipmentId = equipmentId,
                         .equipmentLevelNumber = 1};
  const PassivePool* pool = FindBy(call.game.passivePools, &PassivePool::equipmentId, equipmentId);
  // Roll requires at least one face, so an empty pool must not reach it. Its result runs from 0 to
  // the size less one and is a valid index.
  if (pool && !pool->passiveSkillIds.empty()) {
    piece.equipmentPassiveSkillId = pool->passiveSkillIds[call.Roll(static_cast<int>(pool->passiveSkillIds.size()))];
  }
  call.account.userEquipmentDtoList.push_back(piece);
  // As with members, the flag goes on the returned copy after the plain row is stored.
  piece.isNewEquipment = true;
  return piece;
}

// The box takes the present whether or not the account has room for its content; that is checked
// when ReceivePresents takes it out. `receivedDate` is the time of arrival in the box.
UserMailDto SendPresent(Call& call, Reward reward, const std::string& subject, const std::string& body) {
  constexpr int FromOperators = 1;
  constexpr int DaysKept = 3650;
  return call.account.presents.emplace_back(UserMailDto{.id = call.NewRowId(),
                                                        .receiveUserId = call.account.id,
                                                        .subject = subject,
                                                        .body = body,
                                                        .sendUserTypeId = FromOperators,
                                                        .itemCategoryId = call.game.Item(reward.itemId).itemCategoryId,
                                                        .itemId = reward.itemId,
                                                        .amount = reward.amount,
                                                        .characterLevelNumber = 1,
                                                        .characterSkillLevelNumber = 1,
                                                        .receivedDate = call.now.ToString(),
                                                        .limitDate = call.now.AddDays(DaysKept).ToString()});
}

void PayCurrency(Account& account, int itemId, int64_t amount) {
  const auto pay = [&](int& balance, int lack) {
    // Compared in 64 bits before the cast: an amount of 3'000'000'000 exceeds any int balance and
    // is refused, not cut down.
    RefuseUnless(amount <= balance, lack);
    balance -= static_cast<int>(amount);
  };
  switch (itemId) {
    case ItemId::Diamonds: return pay(account.chargeMoney, ResultCode::CHARGE_MONEY_LACK);
    case ItemId::Gold: return pay(account.gameMoney, ResultCode::GAME_MONEY_LACK);
    case ItemId::FriendPoints: return pay(account.gachaPoint, ResultCode::GACHA_POINT_LACK);
    default: Fail("the item is no currency");
  }
}

// Each price is checked against what the earlier ones left. With 10 held and the same item priced
// at 6 twice, the first leaves 4 and the second is refused. The result lists remaining totals, not
// the amounts paid, and a stack paid down to 0 keeps its row.
std::vector<UserItemDto> PayItems(Account& account, const std::vector<Reward>& prices) {
  std::vector<UserItemDto> totals;
  for (const Reward& price : prices) {
    UserItemDto& stack = Named(FindBy(account.userItemDtoList, &UserItemDto::itemId, price.itemId));
    RefuseUnless(price.amount >= 1 && price.amount <= stack.amount);
    stack.amount -= price.amount;
    totals.push_back(stack);
  }
  return totals;
}

// Leaves out the empty rows that PayItems keeps. The account itself still has them, with their
// ids.
std::vector<UserItemDto> HeldItems(const Account& account) {
  std::vector<UserItemDto> items = account.userItemDtoList;
  std::erase_if(items, [](const UserItemDto& stack) { return stack.amount < 1; });
  return items;
}

// Takes the id of the account's own row, not the character's id, since one character can be held
// several times.
bool IsInTeam(const Account& account, int userCharacterId) {
  return FindBy(account.userCharacterPartyDtoList, &UserCharacterPartyDto::userCharacterId, userCharacterId) != nullptr;
}

bool IsExpendable(const Account& account, const UserCharacterDto& member) {
  return !member.favoriteFlag && !IsInTeam(account, member.id);
}

UserCharacterDto ConsumeMember(Account& account, int userCharacterId) {
  // A copy, because the erase below would leave a reference pointing at another row or none, and
  // the caller still gets the member back.
  const UserCharacterDto member = Named(FindById(account.userCharacterDtoList, userCharacterId));
  RefuseUnless(IsExpendable(account, member));
  std::erase_if(account.userCharacterDtoList, [&](const auto& row) { return row.id == userCharacterId; });
  // Without this, the account would go on naming a support member that no longer exists; 0 stands
  // for none.
  if (account.supportUserCharacterId == userCharacterId) account.supportUserCharacterId = 0;
  return member;
}

}  // namespace Vantle::Server
