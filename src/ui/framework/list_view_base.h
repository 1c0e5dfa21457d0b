// A scrolling list with one row for each record. A subclass makes the rows; this wires, selects and slides them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/layout/template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/framework/list_view_item_base.h"

namespace Vantle {

class ListViewBase : public Component {
 public:
  // `item->GetComponent<MyRow>()` gives a row as its own class.
  using Item = Ref<ListViewItemBase>;

  static constexpr float StartItemPosition = 700;
  static constexpr int ItemDisplayCount = 6;

  // On: a click selects or deselects its row. Off: it only raises OnSelectHandler.
  bool retainedSelectItem = true;

  ListViewItemBase::ItemHandler OnSelectHandler;
  ListViewItemBase::ItemHandler OnDeselectHandler;
  ListViewItemBase::ItemHandler OnLongPressHandler;
  Handler<void()> OnClearSelectedItemsHandler;
  Handler<void()> OnCompleteHandler;            // After MoveFedeOut.
  Handler<void()> OnCompleteReturnFedeHandler;  // After ReturnFedeOut.

  void Bind(Binder& bind) override;

  virtual void Initialize();
  // A negative index appends. Whatever its place on screen, the row is the last of the list.
  void AddChild(const Item& item, int index = -1);
  void RemoveChild(Item item);
  virtual void Clear();

  int ChildCount() const { return static_cast<int>(list.size()); }
  int ListCount() const { return ChildCount(); }
  int SelectedCount() const { return static_cast<int>(selectedItems.size()); }
  // Empty, or -1, when there is no such row.
  Item GetChildAt(int index) const;
  Item GetSelectedItem(int index) const;
  int IndexOf(const Item& item) const;

  virtual void SelectItem(const Item& item);
  void SelectItem(int index);
  virtual void DeselectItem(const Item& item);
  bool IsSelectedItem(const Item& item) const;
  virtual void ClearSelectedItems();

  // Not needed when the content is a column or grid that takes the height of its rows.
  void SetContentHeight(float value);
  void SetContentPositionY(float y);
  void ResetScrollPosition();
  void SetCommonScrollRect();
  void OnChange(Vec2 position);
  void ClearChildLongPress();

  virtual void Show();
  virtual void Hide() { SetActive(false); }
  virtual void ShowContent() { content->SetActive(true); }
  virtual void HideContent() { content->SetActive(false); }

  // Puts the rows off to the right, for MoveFedeIn.
  void SetStartItemPosition();
  // Hides the masks at its end.
  void MoveFedeIn(Handler<void()> callback = {});
  // After these two, scrolling stays off until the next slide in has ended.
  void MoveFedeOut();
  void ReturnFedeOut();
  void StartFade();
  void EndFade() { isFade = false; }
  void TweenKill();

 protected:
  void OnBuilt() override;
  void OnCreate() override;
  void OnLateUpdate() override;

  // A copy of the row template under the content, for AddChild.
  template <class Row>
  Ref<Row> NewRow() const {
    return Deref(listViewItemPrefab, "the row template").template Instantiate<Row>(content);
  }

  // Unless the layout binds them, these three come from the first <scroll> at or under the list's node.
  Ref<Node> content;
  Ref<ScrollView> scrollRect;
  Ref<RectClip> mask2D;
  TemplatePtr listViewItemPrefab;
  std::vector<Item> list;
  std::vector<Item> selectedItems;
  bool isFade = false;

 private:
  void OnItemClick(const Item& item);
  void OnPointerDown(const Item& item);
  void OnItemLongPress(const Item& item) { OnLongPressHandler(item); }
  void ArrangeRows();
  void RestFarRows();
  float ViewportHeight() const;
  Routine SlideIn(Handler<void()> callback);
  void SlideOut(Ease ease, Handler<void()> ListViewBase::*handler);

  // Where each row lies in the content, and whether it rests, as last seen.
  struct RestingRow {
    Item Row;
    float Low = 0;
    float High = 0;
    bool IsResting = false;
  };
  struct Resting {
    std::vector<RestingRow> Rows;
    uint64_t Arrangements = 0;
    uint64_t RowChanges = 0;
    Rect Shown;
  };

  Item pointerDownItem;
  Vec2 childItemPointerDownPosition;
  Tween sequence;
  uint64_t rowChanges = 1;  // Counts the rows that came and went.
  Resting rest;
};

}  // namespace Vantle
