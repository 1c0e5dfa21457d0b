/*
 * Fills or empties the panel of the chosen item. Set writes the icon and texts, enables the image
 * buttons, then lets the subclass's ShowButtonsFor pick the buttons that suit the category. Clear
 * blanks the contents and disables the buttons, but does not hide the panel.
 */
#include "outgame/item/selected_item_information.h"

#include "core/util/game_string_utility.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

VANTLE_COMPONENT(ExpendablesItemInformation)
VANTLE_COMPONENT(EquipmentMaterialItemInformation)
VANTLE_COMPONENT(CharacteristicReinforcementItemInformation)
VANTLE_COMPONENT(MemberMaterialItemInformation)

void SelectedItemInformationBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemIcon, itemCount, itemName, description);
  // The ShowButtonsFor overrides use their buttons without a null check, so each layout has to
  // supply the ones its own panel names.
  BIND_OPTIONAL(useButton, creatingButton, reinforcementButton, limitUpButton);
}

void SelectedItemInformationBase::Set(const ItemInformation& item) {
  itemIcon->SetImage(item.ItemId);
  itemCount->Text = "x" + GameStringUtility::ItemCount99Over(item.Count);
  itemName->Text = item.Name;
  description->Text = item.Description;
  EnableButtons(true);
  ShowButtonsFor(item.Category);
}

void SelectedItemInformationBase::Clear() {
  itemIcon->Clear();
  for (const auto& label : {itemCount, itemName, description}) label->Text.clear();
  EnableButtons(false);
}

void SelectedItemInformationBase::EnableButtons(bool enabled) {
  // Goes by component type, not by field, so an ImageButton newly added to the layout follows Set
  // and Clear too.
  for (const auto& button : GetNode()->GetComponentsInChildren<ImageButton>()) button->SetDisabled(!enabled);
}

void EquipmentMaterialItemInformation::ShowButtonsFor(ItemCategory category) {
  const bool creates = category == ItemCategory::EquipmentMaterial;
  creatingButton->SetActive(creates);
  reinforcementButton->SetActive(!creates);
}

// Both limit-up categories share one button; any other category gets reinforcement instead.
void CharacteristicReinforcementItemInformation::ShowButtonsFor(ItemCategory category) {
  const bool breaksLimit =
      category == ItemCategory::CharacteristicLimitUp || category == ItemCategory::OccupationLimitUp;
  limitUpButton->SetActive(breaksLimit);
  reinforcementButton->SetActive(!breaksLimit);
}

}  // namespace Vantle
