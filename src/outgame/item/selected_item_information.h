// The panel under the item box's grid: the chosen item, and the buttons that fit it.
#pragma once

#include "domain/item/item_information.h"
#include "engine/scene/component.h"

namespace Vantle {

class ImageButton;
class ItemIcon;
class Label;

class SelectedItemInformationBase : public Component {
 public:
  void Bind(Binder& bind) override;
  void Set(const ItemInformation& item);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void Clear();

 protected:
  virtual void ShowButtonsFor(ItemCategory /*category*/) {}

  // Each panel has only some of these.
  Ref<Node> useButton, creatingButton, reinforcementButton, limitUpButton;

 private:
  void EnableButtons(bool enabled);

  Ref<ItemIcon> itemIcon;
  Ref<Label> itemCount, itemName, description;
};

class ExpendablesItemInformation : public SelectedItemInformationBase {
  // Only action point drinks can be used from the box; a key or a treasure in this tab would offer a use that does
  // nothing.
  void ShowButtonsFor(ItemCategory category) override {
    useButton->SetActive(category == ItemCategory::ActionPointRecover);
  }
};

class EquipmentMaterialItemInformation : public SelectedItemInformationBase {
  void ShowButtonsFor(ItemCategory category) override;
};

class CharacteristicReinforcementItemInformation : public SelectedItemInformationBase {
  void ShowButtonsFor(ItemCategory category) override;
};

class MemberMaterialItemInformation : public SelectedItemInformationBase {};

}  // namespace Vantle
