/*
 * Sends sales and uses of items to the server, and changes the local item store and the player
 * only when the reply is handled. Both services take the item through TakeFromStore, update the
 * player, and hand a payload with the player and the item to OnCompleteHandler.
 */
#include <cstdint>

#include "outgame/item/item_services.h"

#include "core/util/time_utility.h"
#include "domain/player/player.h"
#include "net/requests/item_requests.h"
#include "services/request_then.h"

namespace Vantle {
namespace {

// An item that falls below 1 leaves the store but is still returned. With 3 held and 3 taken, the
// caller gets an item whose count is 0, and can tell from it that the row has to go.
std::shared_ptr<ItemInformation> TakeFromStore(int userItemId, int count) {
  const auto item = NotNull(ItemInformationRepository().Find(userItemId), "the item");
  item->SubtractCount(count);
  if (item->Count < 1) ItemInformationRepository().Remove(item);
  return item;
}

}  // namespace

void SellItemService::Sell(int userItemId, int count) {
  RequestFor<SaveItemSaleRequest>(
      this,
      [userItemId, count](const auto& reply) {
        const auto item = TakeFromStore(userItemId, count);
        PlayerRepository::LoggedInPlayer().AddMoney(reply.totalGameMoney);  // Here the gain, not the balance.
        return Share(SellItemResultPayload{PlayerRepository::Player(), item});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(userItemId, count);
}

void UseActionPointRecoveryItemService::Use(int userItemId, int count) {
  RequestFor<SaveUsedStaminaRecoveryItemRequest>(
      this,
      [userItemId, count](const auto& reply) {
        // Read before the item is taken, so that a reply that cannot be read takes nothing.
        const int stamina = Deref(reply.userDto, "the user record").stamina;
        const int64_t now = TimeUtility::DateTimeStringToUnixTime(reply.serverTime);
        const auto item = TakeFromStore(userItemId, count);
        PlayerRepository::LoggedInPlayer().ActionPoint.SetValue(stamina, now);
        return Share(UseActionPointRecoverItemResultPayload{PlayerRepository::Player(), item});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(userItemId, count);
}

}  // namespace Vantle
