// The page that chooses the order and the filter of the equipment grid or of the recipe grid, and keeps the choice.
#pragma once

#include <vector>

#include "domain/equipment/equipment_sorting.h"
#include "outgame/equipment/equipment_list_view.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class RadioButtonGroup;
class ToggleButton;

// Fill a page's grid from the sort list, on a rebuild.
class SortEquipmentPayloadListRenderer {
 public:
  explicit SortEquipmentPayloadListRenderer(Ref<EquipmentListView> view) : equipmentListView(std::move(view)) {}
  void Render(const SharedList<EquipmentPayload>& payloads) const { equipmentListView->CreateChilden(payloads); }

 private:
  Ref<EquipmentListView> equipmentListView;
};

class SortEquipmentRecipePayloadListRenderer {
 public:
  explicit SortEquipmentRecipePayloadListRenderer(Ref<EquipmentRecipeListView> view)
      : equipmentRecipeListView(std::move(view)) {}
  void Render(const SharedList<EquipmentRecipePayload>& payloads) const {
    equipmentRecipeListView->CreateChilden(payloads);
  }

 private:
  Ref<EquipmentRecipeListView> equipmentRecipeListView;
};

// The screen is reset before every show, so that a choice left unexecuted does not come back.
class EquipmentSortScene : public StandardSubScene {
 public:
  void Show() override;
};

class EquipmentSortScreen : public ScreenBase {
 public:
  using SortTarget = EquipmentSortTarget;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;
  void Reset();

  void OnExecutionButtonClick();
  void OnResetButtonClick();

  // What the controls say.
  SortingOrderType GetSortingOrderType() const;
  EquipmentSortingType GetSortingType() const;
  std::vector<Attribute> GetAttributeFilterCondition() const;
  std::vector<Rarity> GetRarityFilterCondition() const;

 private:
  void Prepare();
  void Display();

  Ref<RadioButtonGroup> sortingOrder;                     // Descending, then ascending.
  Ref<RadioButtonGroup> sortingCondition;                 // The nine keys; hit points has no button.
  std::vector<Ref<ToggleButton>> attributeFilterButtons;  // Spade, heart, clubs, diamond.
  std::vector<Ref<ToggleButton>> rarityFilterButtons;     // Rarity 1 to 6.
  EquipmentScreenArguments argments;
};

}  // namespace Vantle
