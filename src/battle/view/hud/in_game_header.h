// The top of the battle screen: the wave, and the totals of what has dropped so far.
#pragma once

#include <array>

#include "battle/view/hud/hud_types.h"

namespace Vantle {

struct AcquiredItemsInformation;

class WaveCount : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetWaveNumber(int current, int max);

 private:
  Ref<Label> count;
};

struct InGameHeaderDropInfo {
  Ref<Node> content;
  Ref<Label> text;
  Tween pulse;
};

class InGameHeader : public Component {
 public:
  static constexpr float ShowDropItemDelayTime = 0.5f;

  void Bind(Binder& bind) override;
  void Initialize();
  // Starts from the drops of the enemies that are already dead, which a resumed battle has.
  void SetAcquiredItems();
  void SetWaveNumber(int current, int max) { waveCount->SetWaveNumber(current, max); }
  // A total grows when its drop's effect is over.
  void AddDrop(const CharacterPtr& enemy);

  int GetItemAmount(int rarityIndex) const { return itemAmounts.at(static_cast<std::size_t>(rarityIndex)); }
  int GetCharacterAmount(int rarityIndex) const { return characterAmounts.at(static_cast<std::size_t>(rarityIndex)); }
  int GetMoneyAmount() const { return money; }

 private:
  void SetTotals(const AcquiredItemsInformation& totals);
  void SetItemText();
  void SetCharacterText();
  void SetMoneyText();
  void OnItemArrived(int rarityIndex);
  void OnCharacterArrived(int rarityIndex);
  void OnMoneyArrived(int amount);
  void Pulse(InGameHeaderDropInfo& counter);

  Ref<WaveCount> waveCount;
  Ref<Label> areaName;
  InGameHeaderDropInfo itemInfo;
  InGameHeaderDropInfo characterInfo;
  InGameHeaderDropInfo goldInfo;
  std::array<int, 3> itemAmounts{};  // By rarity index.
  std::array<int, 4> characterAmounts{};
  int money = 0;
};

}  // namespace Vantle
