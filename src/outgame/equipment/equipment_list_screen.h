// The equipment page: a tab of owned equipment, with an information panel for reinforcement and sale, and a tab of
// owned recipes for creation.
#pragma once

#include "outgame/equipment/equipment_list_view.h"
#include "outgame/equipment/equipment_sort_screen.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class ImageButton;
class InputSwitch;
class ItemIcon;
class Label;
class PossessionCount;
class RadioButtonGroup;
class RarityIcon;

// The panel below the equipment grid. It keeps the piece it shows, whatever happens to the grid's tiles meanwhile.
class EquipmentItemInformation : public Component {
 public:
  // The protection that the detail page left last: true when it was left unprotected.
  static bool protectedItem;

  void Bind(Binder& bind) override;
  void Set(std::shared_ptr<EquipmentPayload> payload);
  // After the grid has been rebuilt: the shown piece may have been protected or taken into a team meanwhile.
  void ReloadSelectItem();
  void Clear();
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
  // Null until something is shown.
  const std::shared_ptr<EquipmentPayload>& Shown() const { return shown; }

 private:
  void ShowReinforcementLock();
  void OnUnlockClose(int id);
  void UpdateSaleButton();

  Ref<ItemIcon> itemIcon;
  Ref<Label> reinforceCount;
  Ref<Label> itemName;
  Ref<Label> description;
  Ref<ImageButton> reinforcementButton;
  Ref<ImageButton> saleButton;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> grade;
  Ref<Node> LockKey;
  Ref<Label> ReleaseLevel;
  std::shared_ptr<EquipmentPayload> shown;
};

// The gold in the header, and the word that the sale is done.
class SellEquipmentResultPayloadRenderer {
 public:
  void Render(const SellEquipmentResultPayload& payload) const;
};

class EquipmentTabContentBase : public Component {
 public:
  // After a creation or a sale.
  Handler<void()> OnItemCountChangeHandler;

  void Bind(Binder& bind) override;
  virtual void Initialize() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
  void ShowMessage(const std::string& text);
  void HideMessage();

 private:
  Ref<Node> messageFrame;
  Ref<Label> message;
};

class EquipmentListTabContent : public EquipmentTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  // Refills the tile and the panel of that piece after a reinforcement.
  void UpdateSelectItem(const std::shared_ptr<EquipmentPayload>& payload);
  void ReloadSelectItem();
  // Shows the first stored piece in the panel, for the announcement of reinforcement.
  void FromUnLockNotice();
  Ref<EquipmentListView> ListView() const { return equipmentListView; }

  void OnReinforcementButtonClick();
  void OnSaleButtonClick();

 private:
  void UpdateMessage();
  void OnItemSelect(const ListViewBase::Item& item);
  void OnItemLongPress(const ListViewBase::Item& item);
  void ShowInformation(std::shared_ptr<EquipmentPayload> payload);
  // The piece that the panel shows, which the panel's buttons act on.
  std::shared_ptr<EquipmentInformation> ShownEquipment() const;
  void AskSalePrice();
  void OnSaleConfirmHighRaritYesButtonClick() { AskSalePrice(); }
  void OnSaleConfirmYesButtonClick();
  void OnSellComplete(const std::shared_ptr<SellEquipmentResultPayload>& payload);

  Ref<EquipmentItemInformation> equipmentItemInformation;
  Ref<EquipmentListView> equipmentListView;
  Ref<EquipmentListViewItem> selectedItem;
};

class EquipmentCreateTabContent : public EquipmentTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  Ref<EquipmentRecipeListView> ListView() const { return equipmentRecipeListView; }
  // Lifts the first recipe above the tutorial's cover, and puts it back.
  void LiftFirstRecipe(const Ref<Node>& holder);
  void LowerFirstRecipe();

 private:
  void OnItemSelect(const ListViewBase::Item& item);
  void OnCreateComplete();

  Ref<EquipmentRecipeListView> equipmentRecipeListView;
  Ref<EquipmentRecipeListItem> selectedItem;
  Ref<Node> liftedRecipe;
  int liftedIndex = 0;
};

// Fills both grids and both counters.
class EquipmentStartPayloadRenderer {
 public:
  EquipmentStartPayloadRenderer(Ref<EquipmentListView> equipments, Ref<PossessionCount> equipmentCount,
                                Ref<EquipmentRecipeListView> recipes, Ref<PossessionCount> recipeCount);
  void Render(const EquipmentStartPayload& payload) const;

 private:
  Ref<EquipmentListView> equipmentListView;
  Ref<PossessionCount> possessionCount;
  Ref<EquipmentRecipeListView> equipmentRecipeListView;
  Ref<PossessionCount> recipeCount;
};

class EquipmentListScene : public StandardSubScene {
 public:
  void Reload() override;
};

class EquipmentListScreen : public ScreenBase {
 public:
  using TabIndex = EquipmentListTabIndex;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;
  void Relaod();
  TabIndex SelectedTab() const;

  void OnSortButtonClick();
  void OnLimitExpandButtonClick();
  void TutorialReturnButton();

 private:
  void OnTabSelect(int index);
  void Display();
  void DisplayTabContent();
  void OnItemCountChange();
  void StartTutorial();

  Ref<RadioButtonGroup> tabGroup;
  Ref<EquipmentListTabContent> equipmentListTabContent;
  Ref<EquipmentCreateTabContent> equipmentCreateTabContent;
  std::vector<Ref<EquipmentTabContentBase>> tabContents;
  Ref<PossessionCount> equipmentCount;
  Ref<PossessionCount> recipeCount;
  Ref<Node> limitExpandButton;
  Ref<Label> chrargePointPrice;
  Ref<InputSwitch> ui;  // Off while the tutorial lets only the first recipe be touched.
  Ref<Node> uiTutorial;
  Ref<Node> uiTutorialcontent;
  std::shared_ptr<EquipmentStartPayload> equipmentStartPayload;
  EquipmentListScreenArguments argments;
};

}  // namespace Vantle
