// The item box, and what diamonds buy.
#include "data/wire/endpoints/item_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

// Takes so many from a stack, and answers what they were.
const MasterItemDto& TakeFromStack(Call& call, int userItemId, int count) {
  // Keeps the item id and not the row, since paying may use up the stack. The answer refers to the
  // game's data, so it holds good after the stack is gone.
  const int itemId = Named(FindById(call.account.userItemDtoList, userItemId)).itemId;
  PayItems(call.account, {{itemId, count}});
  return call.game.Item(itemId);
}

void GetItemBox(Call& call, const GetItemBoxListRequestDto&, GetItemBoxListResponseDto& reply) {
  reply.userItemDtoList = HeldItems(call.account);
}

// Sales of items and of members have request types of the same name, so each is written with its
// namespace.
void SellItems(Call& call, const Net::Item::SaveSaleRequestDto& request, Net::Item::SaveSaleResponseDto& reply) {
  // Alone among the replies, this one holds the gain and not the balance.
  reply.totalGameMoney = TakeFromStack(call, request.userItemId, request.value).saleGameMoney * request.value;
  AddGold(call.account, reply.totalGameMoney);
}

void UseRecoveryItems(Call& call, const SaveUsedStaminaRecoveryItemRequestDto& request,
                      SaveUsedStaminaRecoveryItemResponseDto& reply) {
  const MasterItemDto& item = TakeFromStack(call, request.userItemId, request.value);
  // The category is known only from the item that was taken, so the check comes after the taking,
  // but before any stamina is given.
  RefuseUnless(item.itemCategoryId == ItemCategory::Stamina);
  // Every item used counts: two items of value 50 give 100.
  AddStamina(call, item.value * request.value);
  reply.userDto = UserRecord(call.account);
}

void BuyRecovery(Call& call, const SaveStaminaFullRecoveryRequestDto&, SaveStaminaFullRecoveryResponseDto& reply) {
  PayCurrency(call.account, ItemId::Diamonds, call.game.Shop(ShopId::StaminaRecovery).chargeMoney);
  // Hands over the full maximum for the player's level, not just the part that is missing.
  AddStamina(call, call.game.Level(call.account.level).maxStamina);
  reply.userDto = UserRecord(call.account);
}

// Shared by both boxes: `size` refers to the account's own field, so adding to it is the whole
// update, and `fullCode` tells the client which box is full.
void ExtendBox(Call& call, int& size, int shopId, int fullCode) {
  constexpr int Largest = 250;
  // Looks at the size before the extension, so the limit decides whether one more may be bought.
  // If the shop adds 5, a box of 245 grows to 250 and the next request is refused before any
  // diamonds are paid.
  RefuseUnless(size < Largest, fullCode);
  PayCurrency(call.account, ItemId::Diamonds, call.game.Shop(shopId).chargeMoney);
  size += call.game.Shop(shopId).amount;
}

void ExtendMemberBox(Call& call, const SaveCharacterBoxExtensionRequestDto&, SaveCharacterBoxExtensionResponseDto&) {
  ExtendBox(call, call.account.maxCharacterBoxCount, ShopId::MemberBox, ResultCode::CHARACTER_BOX_MAX_AMOUNT);
}

void ExtendEquipmentBox(Call& call, const SavePlayerEquipmentBoxExtensionRequestDto&,
                        SavePlayerEquipmentBoxExtensionResponseDto&) {
  ExtendBox(call, call.account.maxPlayerEquipmentBoxCount, ShopId::EquipmentBox, ResultCode::EQUIPMENT_BOX_MAX_AMOUNT);
}

// Nothing is sold here, so every diamond is a free one.
void GetDiamondBalance(Call& call, const GetMoneyInformationRequestDto&, GetMoneyInformationResponseDto& reply) {
  reply.point = call.account.chargeMoney;
}

}  // namespace

// The table is keyed by path, so the order of these lines does not matter, but two requests with
// the same path would leave only the later one.
void AddItemEndpoints(Routes& routes) {
  routes.Add(GetItemBox);
  routes.Add(SellItems);
  routes.Add(UseRecoveryItems);
  routes.Add(BuyRecovery);
  routes.Add(ExtendMemberBox);
  routes.Add(ExtendEquipmentBox);
  routes.Add(GetDiamondBalance);
}

}  // namespace Vantle::Server
