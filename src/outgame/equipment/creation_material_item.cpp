/*
 * Shows one material in a slot, or clears the slot, and reports taps while it is filled.
 * Initialize connects the tap; after it, SetParameter and SetEmpty can follow each other in any
 * order, because both end the flash left by the material before.
 */
#include "outgame/equipment/creation_material_item.h"

#include "base/format.h"
#include "core/texts/shop.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/widgets/cached_icons.h"

namespace Vantle {

VANTLE_COMPONENT(EquipmentCreatePopupMaterialItem)

void EquipmentCreatePopupMaterialItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemicon, MateriaShortagelIcon, count, requiredCount, possessionCount, shortageColor, normalColor);
}

void EquipmentCreatePopupMaterialItem::Initialize() {
  itemicon->OnPointerUpHandler = {this, [this] {
                                    // The slot hands over itself, and the check ensures that the
                                    // listener finds a Material in it.
                                    if (Material) OnClickHandler(Ref<EquipmentCreatePopupMaterialItem>(this));
                                  }};
}

void EquipmentCreatePopupMaterialItem::SetParameter(std::shared_ptr<MaterialPayload> material) {
  Material = NotNull(std::move(material), "the material");
  itemicon->SetImage(Material->ItemId);
  // Ended before the colour is set, or a flash left from the last material would keep tinting the
  // count of one that is not short.
  requiredCountTween.Kill();
  const bool lacking = Material->IsLacking();
  MateriaShortagelIcon->SetActive(lacking);
  requiredCount->Color = lacking ? shortageColor : normalColor;
  // Each pass takes one second, and the loop count of -1 repeats it until the tween is killed.
  if (lacking)
    requiredCountTween = Tweener(requiredCount, this).Tint(normalColor, 1).SetEase(Ease::Linear).SetLoops(-1);
  requiredCount->Text = Format(GameString::ItemRequiredCountFormat, Material->RequiredCount);
  possessionCount->Text = Format(GameString::ItemCountFormat, Material->PossessionCount);
  count->SetActive(true);
}

void EquipmentCreatePopupMaterialItem::SetEmpty() {
  Material = nullptr;
  requiredCountTween.Kill();
  itemicon->SetEmpty();
  count->SetActive(false);
  MateriaShortagelIcon->SetActive(false);
}

}  // namespace Vantle
