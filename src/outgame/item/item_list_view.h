// The item box's grid of items.
#pragma once

#include "base/ordered_map.h"
#include "domain/item/item_information.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class ItemIcon;

class ItemListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(std::shared_ptr<Vantle::ItemInformation> item, const Ref<RectClip>& mask);
  void UpdateCount(int count);

  std::shared_ptr<Vantle::ItemInformation> ItemInformation;

 private:
  Ref<ItemIcon> icon;
};

class ItemListView : public ListViewBase {
 public:
  // An item that is used up gets no row.
  void CreateChilden(const SharedList<ItemInformation>& items);
  // Empty when the item has no row.
  Ref<ItemListViewItem> GetItem(int userItemId) const { return itemTable.Get(userItemId); }
  void UpdateItem(const ItemInformation& item);
  void RemoveItem(int userItemId);

 private:
  OrderedMap<int, Ref<ItemListViewItem>> itemTable;
};

}  // namespace Vantle
