// One material slot of the creation and reinforcement popups: the icon, what is used beside what is held, and a mark
// when the player holds too little. A tap on a filled slot leads to the areas that drop the material.
#pragma once

#include <memory>
#include <vector>

#include "base/handler.h"
#include "domain/item/material_payload.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Vantle {

class ItemIcon;
class Label;

class EquipmentCreatePopupMaterialItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();
  void SetParameter(std::shared_ptr<MaterialPayload> material);
  void SetEmpty();

  Handler<void(Ref<EquipmentCreatePopupMaterialItem>)> OnClickHandler;
  std::shared_ptr<MaterialPayload> Material;  // Null for an empty slot.

 private:
  Ref<ItemIcon> itemicon;
  Ref<Node> MateriaShortagelIcon;
  Ref<Node> count;
  Ref<Label> requiredCount;
  Ref<Label> possessionCount;
  // The required count flashes from the first to the second while the player holds too little.
  Color shortageColor = Color::Red;
  Color normalColor = Color::Black;
  Tween requiredCountTween;
};

// The slot behaves the same in both popups.
using EquipmentReinforcePopupMaterialItem = EquipmentCreatePopupMaterialItem;

// Fills the slots with the materials in order; the slots beyond them are emptied.
template <class Material>
void ShowMaterials(const std::vector<Ref<EquipmentCreatePopupMaterialItem>>& slots,
                   const std::vector<std::shared_ptr<Material>>& materials) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i < materials.size()) {
      slots[i]->SetParameter(materials[i]);
    } else {
      slots[i]->SetEmpty();
    }
  }
}

}  // namespace Vantle
