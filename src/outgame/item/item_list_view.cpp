/*
 * Builds the item grid and keeps a table from user item id to row, so that one row can be changed
 * or removed without a rebuild. CreateChilden refills the rows and the table together. UpdateItem
 * and RemoveItem find their row in that table, and an id without a row changes no row.
 */
#include "outgame/item/item_list_view.h"

#include "engine/layout/binder.h"
#include "ui/widgets/cached_icons.h"

namespace Vantle {

VANTLE_COMPONENT(ItemListViewItem)
VANTLE_COMPONENT(ItemListView)

void ItemListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(icon);
}

// The parameter's type is qualified because, inside this class, ItemInformation is the field.
void ItemListViewItem::SetParameter(std::shared_ptr<Vantle::ItemInformation> item, const Ref<RectClip>& mask) {
  ItemInformation = std::move(item);
  icon->SetListMask(mask);
  icon->SetImage(ItemInformation->ItemId);
  UpdateCount(ItemInformation->Count);
}

void ItemListViewItem::UpdateCount(int count) { icon->SetItemCount(count); }

void ItemListView::CreateChilden(const SharedList<ItemInformation>& items) {
  Clear();
  itemTable.clear();
  for (const auto& item : items) {
    if (item->Count < 1) continue;
    const auto row = NewRow<ItemListViewItem>();
    row->SetParameter(item, mask2D);
    itemTable[item->UserItemId] = row;
    AddChild(row);
  }
}

// Changes the number only: a count of 0 leaves the row in place until RemoveItem is called.
void ItemListView::UpdateItem(const ItemInformation& item) {
  if (const auto row = GetItem(item.UserItemId)) row->UpdateCount(item.Count);
}

void ItemListView::RemoveItem(int userItemId) {
  if (const auto row = GetItem(userItemId)) RemoveChild(row);
  itemTable.Remove(userItemId);
}

}  // namespace Vantle
