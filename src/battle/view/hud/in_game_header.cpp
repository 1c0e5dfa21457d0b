/*
 * Fills the counters in two ways. A snapshot of the battle overwrites every total at once through
 * SetTotals, while AddDrop starts one effect for each drop and leaves the totals alone until that
 * effect reports its arrival. The arrival handlers then add to the stored amount, rewrite the
 * label and pulse the counter. The amounts that the getters return therefore lag behind the drops
 * still in flight.
 */
#include "battle/view/hud/in_game_header.h"

#include <numeric>
#include <optional>

#include "base/format.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/information/in_game_menu_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/hud/drop_item_object.h"
#include "data/master/item_repositories.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

constexpr float CounterPulseScale = 1.18f;
constexpr float CounterPulseTime = 0.25f;

// None for an item without a master row, or with a rarity that has no counter.
std::optional<int> DropRarityIndex(const DropItemData& drop, std::size_t rarityCount) {
  // Rarity ids count from 1. With three counters, id 1 gives index 0 and id 3 gives index 2, while
  // 0 and 4 give none. This check keeps the index in range for the at() calls of the arrival
  // handlers.
  const auto item = MasterItemRepository().Find(drop.ItemId);
  if (!item || item->dropRarityId < 1 || item->dropRarityId > static_cast<int>(rarityCount)) return std::nullopt;
  return item->dropRarityId - 1;
}

// Stacks and staggers the drops of one enemy.
class DropVolley {
 public:
  using ShowMethod = void (DropItemObject::*)(int, PuzzleBoardPoint, int, Size, float);

  // The offset starts at the number of possible drops and is lowered before each use: two items
  // and some money start it at 3, and the effects get 2, 1 and 0. Drops that are skipped are still
  // counted here, so the lowest offsets may go unused.
  explicit DropVolley(const InGameCharacterData& enemy)
      : position(enemy.Position),
        size(enemy.Size),
        offset(static_cast<int>(enemy.DropItems.size()) + (enemy.DropGameMoney > 0 ? 1 : 0)) {}

  // With no object free, the drop arrives at once.
  void Launch(ShowMethod show, int value, const Handler<void(int)>& onArrived) {
    const auto object = DropItemObjectContainer::Instance()->GetUnusedDropItemObject();
    // Returning here leaves the offset and the delay count untouched, so the next drop that finds
    // an object takes this one's place in the stack.
    if (!object) return onArrived(value);
    object->OnCompleteHandler = onArrived;
    // The count is raised after use: the first effect starts at once, the second after 0.5
    // seconds, the third after 1.
    const float delay = static_cast<float>(started++) * InGameHeader::ShowDropItemDelayTime;
    (object.Get()->*show)(value, position, --offset, size, delay);
  }

 private:
  PuzzleBoardPoint position;
  Size size;
  int offset;
  int started = 0;
};

void ShowTotal(const InGameHeaderDropInfo& counter, int total) {
  // The pulse has to stop before the scale is reset, or it would go on writing its own scale over
  // the 1.
  counter.pulse.Kill();
  counter.content->Scale = Vec3::All(1);
  counter.text->Text = ToText(total);
}

}  // namespace

VANTLE_COMPONENT(WaveCount)
VANTLE_COMPONENT(InGameHeader)

void WaveCount::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(count);
}

void WaveCount::SetWaveNumber(int current, int max) { count->Text = Format("{0}/{1}", current, max); }

void InGameHeader::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(waveCount, areaName, itemInfo.content, itemInfo.text, characterInfo.content, characterInfo.text,
              goldInfo.content, goldInfo.text);
}

void InGameHeader::Initialize() {
  SetTotals({});
  SetWaveNumber(0, 0);
}

void InGameHeader::SetAcquiredItems() {
  InGameMenuInformation battle;
  battle.Create(SessionOf(*this).Battle);
  SetTotals(battle.AcquiredItemsInformation);
  areaName->Text = battle.AreaName;
}

void InGameHeader::SetTotals(const AcquiredItemsInformation& totals) {
  itemAmounts = totals.Item;
  characterAmounts = totals.Character;
  money = totals.Money;
  SetItemText();
  SetCharacterText();
  SetMoneyText();
}

void InGameHeader::AddDrop(const CharacterPtr& enemy) {
  if (!enemy) return;
  using DropType = DropItemData::DropItemType;
  DropVolley volley(*enemy);
  if (enemy->DropGameMoney > 0) {
    // The number passed along is an amount for money but a rarity index for items and characters,
    // so each show method must be paired with the handler that reads it the same way.
    volley.Launch(&DropItemObject::ShowDropGold, enemy->DropGameMoney, {this, &InGameHeader::OnMoneyArrived});
  }
  for (const DropItemData& drop : enemy->DropItems) {
    if (drop.Type == DropType::Item) {
      const auto rarity = DropRarityIndex(drop, itemAmounts.size());
      if (rarity) volley.Launch(&DropItemObject::ShowDropItem, *rarity, {this, &InGameHeader::OnItemArrived});
    } else if (drop.Type == DropType::Character) {
      const auto rarity = DropRarityIndex(drop, characterAmounts.size());
      if (rarity) volley.Launch(&DropItemObject::ShowDropCharacter, *rarity, {this, &InGameHeader::OnCharacterArrived});
    } else if (drop.Type == DropType::Money) {
      volley.Launch(&DropItemObject::ShowDropGold, drop.Amount, {this, &InGameHeader::OnMoneyArrived});
    }
  }
}

void InGameHeader::SetItemText() { ShowTotal(itemInfo, std::accumulate(itemAmounts.begin(), itemAmounts.end(), 0)); }

void InGameHeader::SetCharacterText() {
  ShowTotal(characterInfo, std::accumulate(characterAmounts.begin(), characterAmounts.end(), 0));
}

void InGameHeader::SetMoneyText() { ShowTotal(goldInfo, money); }

void InGameHeader::OnItemArrived(int rarityIndex) {
  // Each arrival counts as one item, whatever the drop's amount says.
  ++itemAmounts.at(static_cast<std::size_t>(rarityIndex));
  SetItemText();
  // The pulse must come after the text, because ShowTotal kills the running pulse and would end a
  // new one at once.
  Pulse(itemInfo);
}

void InGameHeader::OnCharacterArrived(int rarityIndex) {
  ++characterAmounts.at(static_cast<std::size_t>(rarityIndex));
  SetCharacterText();
  Pulse(characterInfo);
}

void InGameHeader::OnMoneyArrived(int amount) {
  money += amount;
  SetMoneyText();
  Pulse(goldInfo);
}

void InGameHeader::Pulse(InGameHeaderDropInfo& counter) {
  // The counter jumps to the larger scale and shrinks back to 1, so a second arrival during a
  // pulse starts again from full size.
  counter.content->Scale = Vec3::All(CounterPulseScale);
  counter.pulse = Animate(counter.content).Scale(1, CounterPulseTime);
}

}  // namespace Vantle
