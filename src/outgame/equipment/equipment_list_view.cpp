/*
 * Builds two grids of icon tiles, one for owned equipment and one for recipes. A rebuild clears
 * the grid, creates and fills a tile for each payload, then sets the content height from the tile
 * count. Equipment tiles also get a selectable flag derived from the layout's condition and the
 * payload's Equipped mark, and a tap is checked against that flag. Each equipment tile keeps its
 * payload, which lets a piece be found by its id and refilled without a rebuild.
 */
#include "outgame/equipment/equipment_list_view.h"

#include "base/format.h"
#include "core/constants/game_color.h"
#include "core/scene/text_utility.h"
#include "core/texts/equipment.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/card_grid_height.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(EquipmentListViewItem)
VANTLE_COMPONENT(EquipmentListView)
VANTLE_COMPONENT(EquipmentRecipeListItem)
VANTLE_COMPONENT(EquipmentRecipeListView)

void EquipmentListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, reinforceCount, rarityIcon, protectIcon, labelEquip, labelNew, grade, selectFrame);
}

void EquipmentListViewItem::SetParameter(std::shared_ptr<EquipmentPayload> payload, const Ref<RectClip>& mask) {
  // The payload is moved into the member first, so everything below must read `equipment`; the
  // parameter is empty from here on.
  equipment = std::move(payload);
  const EquipmentInformation& information = Deref(equipment->EquipmentInformation, "the equipment of a tile");
  icon->SetListMask(mask);
  icon->SetImage(information.ItemId);
  rarityIcon->SetImage(information.Rarity);
  grade->Text = PassiveSkillGrade(information.PassiveSkill);
  TextUtility::SetReinfoceCount(reinforceCount, information.ReinforceCount, information.IsMaxLevel());
  protectIcon->SetActive(information.IsProtected);
  labelNew->SetActive(information.IsNew);
  labelEquip->SetActive(equipment->Equipped);
}

// Stores the flag and tints the icon, nothing more. The tap itself is refused in
// EquipmentListView::SelectItem, which reads the flag back.
void EquipmentListViewItem::Selectable(bool value) {
  selectable = value;
  icon->SetImageColor(value ? Color::White : GameColor::NotSelectColor);
}

void EquipmentListViewItem::Dispose() {
  icon->Clear();
  ListViewItemBase::Dispose();
}

void EquipmentListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(gridLayoutGroup);
  // Layouts may leave this button out, so each use of it tests for null first.
  BIND_OPTIONAL(extensionButton);
  bind.Field("equipped", selectableCondition.equipped);
}

void EquipmentListView::CreateChilden(const SharedList<EquipmentPayload>& payloads) {
  Clear();
  for (const auto& payload : payloads) CreateChild(payload);
  // Tiles were added after the button, so it is moved behind them, once for the whole batch.
  if (extensionButton) extensionButton->SetAsLastSibling();
  UpdateContentHeight();
}

// Adds one tile without touching the others. This overload hides the base's AddChild, which takes
// a finished tile instead of a payload.
void EquipmentListView::AddChild(const std::shared_ptr<EquipmentPayload>& payload) {
  CreateChild(payload);
  if (extensionButton) extensionButton->SetAsLastSibling();
  UpdateContentHeight();
}

void EquipmentListView::CreateChild(const std::shared_ptr<EquipmentPayload>& payload) {
  const auto tile = NewRow<EquipmentListViewItem>();
  tile->SetParameter(payload, mask2D);
  tile->GetNode()->Name = Format("EquipmentListViewItem_{0}", payload->EquipmentInformation->UserEquipmentId);
  tile->Selectable(IsSelectable(*payload));
  // The qualified name is needed: a plain AddChild would resolve to this class's overload, which
  // expects a payload.
  ListViewBase::AddChild(tile);
}

bool EquipmentListView::IsSelectable(const EquipmentPayload& payload) const {
  // With `equipped` true every piece passes; with it false a piece passes only while no team
  // carries it.
  return selectableCondition.equipped || !payload.Equipped;
}

void EquipmentListView::SelectItem(const Item& item) {
  const auto tile = item->GetComponent<EquipmentListViewItem>();
  if (tile && tile->Selectable()) ListViewBase::SelectItem(item);
}

// Walks the tiles in order and returns the first match, so the cost grows with the size of the
// grid.
Ref<EquipmentListViewItem> EquipmentListView::Find(int userEquipmentId) const {
  for (const auto& item : list) {
    const auto tile = item->GetComponent<EquipmentListViewItem>();
    if (tile && tile->Equipment()->EquipmentInformation->UserEquipmentId == userEquipmentId) return tile;
  }
  return {};
}

void EquipmentListView::UpdateChild(const std::shared_ptr<EquipmentPayload>& payload) {
  const auto tile = Find(Deref(payload, "the equipment to refill").EquipmentInformation->UserEquipmentId);
  if (!tile) return;
  tile->SetParameter(payload, mask2D);
  // Worked out again because the new payload may differ in Equipped. The height needs no update,
  // as the number of tiles is unchanged.
  tile->Selectable(IsSelectable(*payload));
}

void EquipmentListView::UpdateContentHeight() {
  // The expansion tile may start a row of its own, which must stay within reach too.
  const int tiles = ChildCount() + (extensionButton && extensionButton->IsActive() ? 1 : 0);
  // Ten tiles and an active button count as 11, which at five to a row takes three rows; with the
  // button inactive the count stays 10 and two rows are enough.
  SetContentHeight(CardGridHeight(tiles, gridLayoutGroup->CellSize.y, gridLayoutGroup->Spacing.y));
}

void EquipmentRecipeListItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, labelCreatable, rarityIcon);
}

void EquipmentRecipeListItem::SetParameter(const EquipmentRecipePayload& payload, const Ref<RectClip>& mask) {
  // Only the recipe is kept. MaterialsComplete is read once below, so the creatable label changes
  // only when the tile is filled again.
  recipe = payload.RecipeInformation;
  icon->SetListMask(mask);
  icon->SetImage(Deref(recipe, "the recipe of a tile").EquipmentItemId);
  rarityIcon->SetImage(recipe->Rarity);
  labelCreatable->SetActive(payload.MaterialsComplete);
}

void EquipmentRecipeListItem::Dispose() {
  icon->Clear();
  ListViewItemBase::Dispose();
}

void EquipmentRecipeListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(gridLayoutGroup, message);
}

void EquipmentRecipeListView::CreateChilden(const SharedList<EquipmentRecipePayload>& payloads) {
  Clear();
  for (const auto& payload : payloads) {
    const auto tile = NewRow<EquipmentRecipeListItem>();
    tile->SetParameter(*payload, mask2D);
    tile->GetNode()->Name = Format("EquipmentRecipeListItem_{0}", payload->RecipeInformation->UserReceipeId);
    ListViewBase::AddChild(tile);
  }
  SetContentHeight(CardGridHeight(ChildCount(), gridLayoutGroup->CellSize.y, gridLayoutGroup->Spacing.y));
  // Must follow the loop, since it decides by the number of tiles now in the grid.
  UpdateMessage();
}

void EquipmentRecipeListView::UpdateMessage() {
  message->SetActive(ChildCount() == 0);
  if (ChildCount() == 0) message->Text = GameString::EquipmentRecipeListEmptyMessage;
}

}  // namespace Vantle
