// The grids of equipment and of recipes, as icon tiles five to a row.
#pragma once

#include "domain/equipment/equipment_payloads.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class GridLayout;
class ItemIcon;
class Label;
class RarityIcon;

class EquipmentListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(std::shared_ptr<EquipmentPayload> payload, const Ref<RectClip>& mask);
  // A tile that cannot be picked is greyed out and ignores taps.
  bool Selectable() const { return selectable; }
  void Selectable(bool value);
  const std::shared_ptr<EquipmentPayload>& Equipment() const { return equipment; }
  // Frames the tile whose piece the page's panel shows.
  void SetSelected(bool value) { selectFrame->SetActive(value); }
  void Dispose() override;

 private:
  Ref<ItemIcon> icon;
  Ref<Label> reinforceCount;
  Ref<RarityIcon> rarityIcon;
  Ref<Node> protectIcon;
  Ref<Node> labelEquip;
  Ref<Node> labelNew;
  Ref<Label> grade;
  Ref<Node> selectFrame;
  bool selectable = true;
  std::shared_ptr<EquipmentPayload> equipment;
};

class EquipmentListView : public ListViewBase {
 public:
  // Set in the layout: whether equipment that a team carries may be picked.
  struct SelectableCondition {
    bool equipped = true;
  };

  void Bind(Binder& bind) override;
  void CreateChilden(const SharedList<EquipmentPayload>& payloads);
  void AddChild(const std::shared_ptr<EquipmentPayload>& payload);
  bool IsSelectable(const EquipmentPayload& payload) const;
  void SelectItem(const Item& item) override;
  // The tile of that equipment, or empty.
  Ref<EquipmentListViewItem> Find(int userEquipmentId) const;
  // Refills the tile of the payload's equipment, when the grid has one.
  void UpdateChild(const std::shared_ptr<EquipmentPayload>& payload);

  SelectableCondition selectableCondition;

 private:
  void CreateChild(const std::shared_ptr<EquipmentPayload>& payload);
  void UpdateContentHeight();

  Ref<GridLayout> gridLayoutGroup;
  Ref<Node> extensionButton;  // The limit expansion, always the last tile.
};

class EquipmentRecipeListItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const EquipmentRecipePayload& payload, const Ref<RectClip>& mask);
  const std::shared_ptr<EquipmentRecipeInformation>& RecipeInformation() const { return recipe; }
  void Dispose() override;

 private:
  Ref<ItemIcon> icon;
  Ref<Node> labelCreatable;
  Ref<RarityIcon> rarityIcon;
  std::shared_ptr<EquipmentRecipeInformation> recipe;
};

class EquipmentRecipeListView : public ListViewBase {
 public:
  void Bind(Binder& bind) override;
  void CreateChilden(const SharedList<EquipmentRecipePayload>& payloads);
  // Where the tiles are.
  Ref<Node> Content() const { return content; }

 private:
  void UpdateMessage();

  Ref<GridLayout> gridLayoutGroup;
  Ref<Label> message;
};

}  // namespace Vantle
