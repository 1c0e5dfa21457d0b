// The page that chooses the order and the filter of every member grid.
#pragma once

#include <vector>

#include "domain/member/member_sorting.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class RadioButtonGroup;
class ToggleButton;

class MemberSortScene : public StandardSubScene {};

class MemberSortScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

  void OnExecutionButtonClick();
  void OnResetButtonClick();

 private:
  void Reset();
  // Shows the stored setting.
  void Display();
  SortingOrderType GetSortingOrderType() const;
  CharacterSortingType GetSortingType() const;
  std::vector<Attribute> GetAttributeFilterCondition() const;
  std::vector<CharacteristicType> GetCharacteristicFilterCondition() const;
  std::vector<Rarity> GetRarityFilterCondition() const;

  Ref<RadioButtonGroup> sortingOrder;  // Descending, then ascending.
  // In these four, the button at index i stands for the value i + 1.
  Ref<RadioButtonGroup> sortingCondition;
  std::vector<Ref<ToggleButton>> attributeFilterButtons;
  std::vector<Ref<ToggleButton>> characteristicFilterButtons;
  std::vector<Ref<ToggleButton>> rarityFilterButtons;
};

}  // namespace Vantle
