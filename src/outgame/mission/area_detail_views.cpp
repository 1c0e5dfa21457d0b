/*
 * Fills three icon grids from an area's payload: items, members and enemies. Each list clears its
 * old rows, then makes one row per entry it accepts, lets that row fill its own icon from the
 * entry, and adds it. The filters differ: an item id of zero, an item that belongs to no member
 * and the NPC enemy type are passed over. The member list also keeps a table from character id to
 * row, which GetItem reads, and sets its own content height.
 */
#include "outgame/mission/area_detail_views.h"

#include "core/constants/game_color.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "engine/widgets/layout_group.h"
#include "outgame/mission/grid_heights.h"

namespace Vantle {

VANTLE_COMPONENT(MissionAreaDetailItemListViewItem)
VANTLE_COMPONENT(MissionAreaDetailItemListView)
VANTLE_COMPONENT(MissionAreaDetailCharacterListViewItem)
VANTLE_COMPONENT(MissionAreaDetailCharacterListView)
VANTLE_COMPONENT(MissionAreaDetailEnemyListViewItem)
VANTLE_COMPONENT(MissionAreaDetailEnemyListView)

void MissionAreaDetailItemListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon);
}

void MissionAreaDetailItemListViewItem::SetParameter(const MissionAreaDetailPayload& entry, const Ref<RectClip>& mask) {
  icon->SetListMask(mask);
  icon->SetImage(entry.ItemId);
  const auto item = MasterItemRepository().Find(entry.ItemId);
  // Empty without a master row, the bare name when the description is empty, otherwise the name, a
  // line break and the description.
  Name = !item ? std::string() : item->description.empty() ? item->name : item->name + "\n" + item->description;
}

void MissionAreaDetailItemListView::CreateChilden(const SharedList<MissionAreaDetailPayload>& entries) {
  Clear();
  for (const auto& entry : entries) {
    if (entry->ItemId == 0) continue;
    const auto row = NewRow<MissionAreaDetailItemListViewItem>();
    row->SetParameter(*entry, mask2D);
    AddChild(row);
  }
}

void MissionAreaDetailCharacterListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, rarityIcon);
}

void MissionAreaDetailCharacterListViewItem::SetParameter(const MasterCharacterDto& character,
                                                          const Ref<RectClip>& mask) {
  CharacterId = character.id;
  icon->SetListMask(mask);
  icon->SetImage(character.id);
  rarityIcon->SetImage(static_cast<Rarity>(character.characterRarityId), 1);
}

void MissionAreaDetailCharacterListViewItem::SetSelectable(bool value) {
  selectable = value;
  icon->SetImageColor(value ? Color::White : GameColor::NotSelectColor);
}

void MissionAreaDetailCharacterListView::CreateChilden(const SharedList<MissionAreaDetailPayload>& entries) {
  Clear();
  // GetItem answers from this table, so it is emptied along with the rows; otherwise it would hand
  // out rows of the previous fill.
  itemTable.clear();
  for (const auto& entry : entries) {
    const auto character = MasterCharacterRepository().FindByItemId(entry->ItemId);
    if (!character) continue;
    const auto row = NewRow<MissionAreaDetailCharacterListViewItem>();
    row->SetParameter(*character, mask2D);
    // If two entries lead to the same character, both rows are shown and the table keeps the later
    // one.
    itemTable[character->id] = row;
    AddChild(row);
  }
  // The grid's own height goes off first, so that the height set next stays. ChildCount() is used
  // instead of the number of entries because skipped entries make no row.
  HoldGridHeight(*content);
  SetContentHeight(AreaDetailMemberGridHeight(ChildCount(), *content->GetComponent<GridLayout>()));
}

void MissionAreaDetailEnemyListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon, LabelBoss);
}

void MissionAreaDetailEnemyListViewItem::SetParameter(const MissionAreaDetailEnemyPayload& entry) {
  icon->LoadImageSync(entry.EnemyId);
  LabelBoss->SetActive(entry.BossFlag);
  const auto enemy = MasterEnemyRepository().Find(entry.EnemyId);
  Name = enemy ? enemy->name : std::string();
}

void MissionAreaDetailEnemyListView::CreateChilden(const SharedList<MissionAreaDetailEnemyPayload>& entries) {
  Clear();
  for (const auto& entry : entries) {
    if (entry->EnemyTypeId == NPC) continue;
    const auto row = NewRow<MissionAreaDetailEnemyListViewItem>();
    row->SetParameter(*entry);
    AddChild(row);
  }
}

}  // namespace Vantle
