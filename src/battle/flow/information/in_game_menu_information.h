// What the battle menu and the continue window tell about the battle so far.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Vantle {

struct Battle;

// The drops of the enemies defeated so far. An item or character drop counts once, whatever its amount.
struct AcquiredItemsInformation {
  // Adds to the counters.
  void Calculate(const Battle& battle);

  int Money = 0;
  // By drop rarity less one. Drops of any other rarity are not counted.
  std::array<int, 3> Item{};
  std::array<int, 4> Character{};
};

struct InGameMenuInformation {
  void Create(const Battle& battle);

  int GetItemAmount(int rarityIndex) const;
  int GetCharacterAmount(int rarityIndex) const;
  int GetMoneyAmount() const { return AcquiredItemsInformation.Money; }

  std::string AreaName;
  Vantle::AcquiredItemsInformation AcquiredItemsInformation;
  std::vector<std::string> EvaluationNames;
};

}  // namespace Vantle
