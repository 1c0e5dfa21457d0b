/*
 * Hands the item screens shared records: the stacks to list, or the player and one stack after a
 * sale or a recovery.
 */
#pragma once

// What the item box shows.

#include "domain/item/item_information.h"
#include "domain/player/player.h"

namespace Vantle {

struct ItemListPayload {
  SharedList<ItemInformation> Items;
};

struct SellItemResultPayload {
  // The type needs its Vantle prefix because the member has the same name.
  std::shared_ptr<Vantle::Player> Player;
  std::shared_ptr<Vantle::ItemInformation> ItemInformation;
};

struct UseActionPointRecoverItemResultPayload {
  std::shared_ptr<Vantle::Player> Player;
  std::shared_ptr<Vantle::ItemInformation> ItemInformation;
};

}  // namespace Vantle
