// The items, members and gold won so far, as the menu and the continue window list them.
#pragma once

#include "battle/view/hud/hud_types.h"

namespace Vantle {

class AcquiredItemsView : public Component {
 public:
  void Bind(Binder& bind) override;

  // From the header's running totals, or from those worked out afresh.
  template <class Totals>
  void Render(const Totals& totals) {
    ShowLabels();
    for (int i = 0; i < std::ssize(eItemTexts); ++i) ShowCount(eItemTexts, i, totals.GetItemAmount(i));
    for (int i = 0; i < std::ssize(eCharacterTexts); ++i) ShowCount(eCharacterTexts, i, totals.GetCharacterAmount(i));
    ShowMoney(totals.GetMoneyAmount());
  }

 private:
  void ShowLabels();
  static void ShowCount(const std::vector<Ref<Label>>& texts, int rarityIndex, int count);
  void ShowMoney(int amount);

  Ref<Label> eItemLabel;
  Ref<Label> eCharacterLabel;
  std::vector<Ref<Label>> eItemTexts;  // By rarity index.
  std::vector<Ref<Label>> eCharacterTexts;
  Ref<Label> eMoneyText;
};

}  // namespace Vantle
