/*
 * Fills the labels that list a battle's winnings. Render, in the header, goes through the labels
 * of each list and asks the totals for one amount per label, so the number of bound labels decides
 * how many rarities are shown.
 */
#include "battle/view/hud/windows/acquired_items_view.h"

#include "base/format.h"
#include "core/texts/battle.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(AcquiredItemsView)

void AcquiredItemsView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eItemLabel, eCharacterLabel, eItemTexts, eCharacterTexts, eMoneyText);
}

void AcquiredItemsView::ShowLabels() {
  eItemLabel->Text = GameString::InGameMenuItemLabel;
  eCharacterLabel->Text = GameString::InGameMenuCharacterLabel;
}

// rarityIndex goes into texts without a range check; Render keeps it below the list's size.
void AcquiredItemsView::ShowCount(const std::vector<Ref<Label>>& texts, int rarityIndex, int count) {
  texts[static_cast<std::size_t>(rarityIndex)]->Text = Format(GameString::CountFormat, count);
}

void AcquiredItemsView::ShowMoney(int amount) { eMoneyText->Text = Format(GameString::InGameMenuGoaldLabel, amount); }

}  // namespace Vantle
