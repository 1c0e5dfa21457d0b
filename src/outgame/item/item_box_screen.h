// The item box: four tabs of items, which can be sold, used, or taken to the page that spends them.
#pragma once

#include "outgame/item/item_list_view.h"
#include "outgame/item/item_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class Label;
class RadioButtonGroup;
class SelectedItemInformationBase;

// One tab. Each visit builds it anew from the store.
class ItemBoxTabContentBase : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();
  void Show();
  void Hide();

 private:
  virtual std::shared_ptr<ItemListPayload> ListItems() const = 0;
  void Display();
  void UpdateMessage();
  void ShowHint();
  void OnItemSelect(const ListViewBase::Item& row);
  void OnSaleButtonClick();
  void OnUseButtonClick();
  void OnItemSpent(const std::shared_ptr<ItemInformation>& item);
  static void OpenEquipment(EquipmentListTabIndex tab);

  Ref<Label> message;
  Ref<SelectedItemInformationBase> selectedItemInformation;
  Ref<ItemListView> itemListView;
  Ref<ItemListViewItem> selectedItem;
  std::shared_ptr<ItemListPayload> itemListPayload;  // Null while the tab is not the chosen one.
};

template <class ListService>
class ItemBoxTabContent : public ItemBoxTabContentBase {
  std::shared_ptr<ItemListPayload> ListItems() const override { return ListService().Get(); }
};

class ExpendablesContent : public ItemBoxTabContent<GetExpendablesListService> {};
class EquipmentMaterialContent : public ItemBoxTabContent<GetEquipmentMaterialListService> {};
class CharacteristicReinforcementContent : public ItemBoxTabContent<GetCharacteristicReinforcementListService> {};
class MemberMaterialContent : public ItemBoxTabContent<GetMemberMaterialListService> {};

class ItemBoxScene : public StandardSubScene {};

class ItemBoxScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

 private:
  void OnTabSelect(int index);

  Ref<RadioButtonGroup> tabGroup;
  std::vector<Ref<ItemBoxTabContentBase>> tabContents;
};

}  // namespace Vantle
