// The page on which the player picks the equipment of the selected team. It is reached from the team pages and the
// protagonist, and changes the team only on this device: the team pages send it when they are left.
#pragma once

#include "domain/equipment/equipment_payloads.h"
#include "outgame/organization/raised_node.h"
#include "ui/framework/list_view_base.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class EquipmentListView;
class EquipmentListViewItem;
class InputSwitch;
class PossessionCount;

class EquipmentSelectStartPayloadRenderer {
 public:
  EquipmentSelectStartPayloadRenderer(Ref<EquipmentListView> view, Ref<PossessionCount> count)
      : equipmentListView(std::move(view)), possessionCount(std::move(count)) {}
  void Render(const EquipmentSelectStartPayload& payload) const;

 private:
  Ref<EquipmentListView> equipmentListView;
  Ref<PossessionCount> possessionCount;
};

class EquipmentSelectScene : public StandardSubScene {
 public:
  void Reload() override;
};

class EquipmentSelectScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;
  // After the sort page, or a change of protection on the detail page: the sorted and filtered list.
  void Relaod();

  void OnSortButtonClick();

 private:
  void Prepare();
  void Display();
  void Tutorial();
  Routine RaiseViewport();
  void OnItemSelect(const ListViewBase::Item& item);
  void OnItemLongPress(const ListViewBase::Item& item);

  Ref<EquipmentListView> equipmentListView;
  Ref<PossessionCount> possessionCount;
  Ref<EquipmentListViewItem> selectedItem;
  Ref<InputSwitch> ui;  // Off while the tutorial lets only the list be touched.
  Ref<Node> uiFront;
  Ref<Node> Viewport;
  RaisedNode raisedViewport;  // Back in its place once the tutorial is over.
  std::shared_ptr<EquipmentSelectStartPayload> equipmentSelectStartPayload;
};

}  // namespace Vantle
