/*
 * Sums up a running battle for display: the area's name, the names of its evaluation conditions
 * and the loot of the dead enemies. Create starts afresh and fills everything, and the getters
 * then read that snapshot. Later kills do not show until Create runs again.
 */
#include "battle/flow/information/in_game_menu_information.h"

#include <span>

#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/status/in_game_status.h"
#include "data/master/item_repositories.h"

namespace Vantle {
namespace {

void CountByRarity(std::span<int> counts, int itemId) {
  const auto item = MasterItemRepository().Find(itemId);
  // Rarity 1 goes to index 0. The span's size sets the upper limit, so rarity 4 counts for
  // characters, which have four counters, but not for items, which have three.
  if (item && item->dropRarityId >= 1 && item->dropRarityId <= std::ssize(counts)) {
    ++counts[static_cast<std::size_t>(item->dropRarityId) - 1];
  }
}

}  // namespace

void AcquiredItemsInformation::Calculate(const Battle& battle) {
  using DropType = DropItemData::DropItemType;
  for (const auto& enemy : battle.Enemies) {
    if (!InGameCharacterSpecification().IsDead(enemy)) continue;
    for (const DropItemData& drop : enemy->DropItems) {
      if (drop.Type == DropType::Item) CountByRarity(Item, drop.ItemId);
      if (drop.Type == DropType::Character) CountByRarity(Character, drop.ItemId);
      if (drop.Type == DropType::Money) Money += drop.Amount;
    }
    // Comes once per dead enemy, on top of any money among its drops.
    Money += enemy->DropGameMoney;
  }
}

void InGameMenuInformation::Create(const Battle& battle) {
  const MissionAreaInformation& area = Deref(Deref(battle.Status).MissionArea);
  *this = {};
  AreaName = area.AreaName;
  AcquiredItemsInformation.Calculate(battle);
  for (const auto& condition : area.EvaluationInformations) EvaluationNames.push_back(condition->Name);
}

int InGameMenuInformation::GetItemAmount(int rarityIndex) const {
  // An index outside the array makes at() throw; a negative one turns into a huge unsigned number
  // and throws too.
  return AcquiredItemsInformation.Item.at(static_cast<std::size_t>(rarityIndex));
}

int InGameMenuInformation::GetCharacterAmount(int rarityIndex) const {
  return AcquiredItemsInformation.Character.at(static_cast<std::size_t>(rarityIndex));
}

}  // namespace Vantle
