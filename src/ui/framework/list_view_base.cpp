#include "ui/framework/list_view_base.h"

#include <algorithm>
#include <cmath>

#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "core/constants/ui_constant.h"
#include "engine/layout/binder.h"
#include "engine/widgets/layout_group.h"
#include "ui/framework/ui_mask_manager.h"

namespace Vantle {
namespace {

constexpr float RowSlideInterval = 0.05f;
// Rows farther than this many heights of the viewport from it rest: they keep their place in the column or grid, but
// are neither drawn nor updated, so that a list left alone costs by the rows that it shows.
constexpr float AwakeMargin = 1;

ListViewBase::Item RowAt(const std::vector<ListViewBase::Item>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? rows[static_cast<size_t>(index)] : nullptr;
}

void RemoveFirstRow(std::vector<ListViewBase::Item>& rows, const ListViewBase::Item& row) {
  const auto found = std::find(rows.begin(), rows.end(), row);
  if (found != rows.end()) rows.erase(found);
}

}  // namespace

VANTLE_COMPONENT(ListViewBase)

void ListViewBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(retainedSelectItem);
  BIND_OPTIONAL(content, scrollRect, mask2D, listViewItemPrefab);
}

void ListViewBase::OnBuilt() {
  if (!scrollRect) scrollRect = GetNode()->GetComponentInChildren<ScrollView>();
  if (!content && scrollRect) content = scrollRect->Content();
  if (!mask2D) mask2D = GetNode()->GetComponentInChildren<RectClip>();
}

void ListViewBase::OnCreate() {
  if (scrollRect) scrollRect->OnValueChanged.Add(this, &ListViewBase::OnChange);
}

void ListViewBase::Initialize() {
  ++rowChanges;
  list.clear();
  selectedItems.clear();
  if (content && scrollRect) content->SetHeight(ViewportHeight());
}

void ListViewBase::AddChild(const Item& item, int index) {
  item->OnClickHandler.Add(this, &ListViewBase::OnItemClick);
  item->OnPointerDownHandler.Add(this, &ListViewBase::OnPointerDown);
  item->OnLongPressHandler.Add(this, &ListViewBase::OnItemLongPress);
  item->GetNode()->SetParent(NotNull(content, "the list's content"));
  item->GetNode()->SetSiblingIndex(index >= 0 ? index : content->ChildCount());
  list.push_back(item);
  ++rowChanges;
  item->OnAddedParent();
}

// By value: the caller's reference may be an entry of one of the lists.
void ListViewBase::RemoveChild(Item item) {  // NOLINT(performance-unnecessary-value-param)
  RemoveFirstRow(list, item);
  RemoveFirstRow(selectedItems, item);
  ++rowChanges;
  item->Dispose();
}

void ListViewBase::Clear() {
  ResetScrollPosition();
  ++rowChanges;
  for (const Item& item : std::exchange(list, {})) {
    if (item) item->Dispose();
  }
  ClearSelectedItems();
}

ListViewBase::Item ListViewBase::GetChildAt(int index) const { return RowAt(list, index); }
ListViewBase::Item ListViewBase::GetSelectedItem(int index) const { return RowAt(selectedItems, index); }

int ListViewBase::IndexOf(const Item& item) const {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The item may be a row of selectedItems itself, which the change moves: the handler gets a copy.
void ListViewBase::SelectItem(const Item& item) {
  const Item row = item;  // NOLINT(performance-unnecessary-copy-initialization)
  selectedItems.push_back(row);
  OnSelectHandler(row);
}

void ListViewBase::SelectItem(int index) {
  if (const Item item = GetChildAt(index)) SelectItem(item);
}

void ListViewBase::DeselectItem(const Item& item) {
  const Item row = item;  // NOLINT(performance-unnecessary-copy-initialization): as above.
  RemoveFirstRow(selectedItems, row);
  OnDeselectHandler(row);
}

bool ListViewBase::IsSelectedItem(const Item& item) const {
  return std::find(selectedItems.begin(), selectedItems.end(), item) != selectedItems.end();
}

void ListViewBase::ClearSelectedItems() {
  selectedItems.clear();
  OnClearSelectedItemsHandler();
}

void ListViewBase::OnItemClick(const Item& item) {
  SoundPlayManager::PlaySEClickEnter1Button();
  ClearChildLongPress();
  if (!retainedSelectItem) {
    OnSelectHandler(item);
  } else if (IsSelectedItem(item)) {
    DeselectItem(item);
  } else {
    SelectItem(item);
  }
}

void ListViewBase::OnPointerDown(const Item& item) {
  pointerDownItem = item;
  childItemPointerDownPosition = content->AnchoredPosition;
}

void ListViewBase::OnChange(Vec2 position) {
  if (std::abs(position.y - childItemPointerDownPosition.y) >= UIConstant::LongPressChancelDistance)
    ClearChildLongPress();
}

void ListViewBase::ClearChildLongPress() {
  if (const Item item = std::exchange(pointerDownItem, nullptr)) item->ClearLongPressWait();
}

float ListViewBase::ViewportHeight() const { return (scrollRect ? scrollRect->Viewport() : GetNode())->Height(); }

void ListViewBase::SetContentHeight(float value) {
  if (!content) return Log::Error("content is null.");
  content->SetHeight(value);
  if (scrollRect) scrollRect->SetEnabled(value > ViewportHeight());
}

void ListViewBase::SetContentPositionY(float y) {
  ArrangeRows();
  if (scrollRect) scrollRect->ScrollTo(y);
}

void ListViewBase::ResetScrollPosition() {
  if (scrollRect) scrollRect->ScrollToTop();
}

void ListViewBase::SetCommonScrollRect() {
  if (!scrollRect) return;
  scrollRect->Elastic = scrollRect->Inertia = true;
  scrollRect->Elasticity = 0.1f;
  scrollRect->DecelerationRate = 0.135f;
  scrollRect->Sensitivity = 1;
}

void ListViewBase::OnLateUpdate() {
  RestFarRows();
  if (isFade || !scrollRect) return;
  const bool scrolls = content->Height() > ViewportHeight();
  if (!scrolls) ResetScrollPosition();
  scrollRect->SetEnabled(scrolls);
}

void ListViewBase::Show() {
  ResetScrollPosition();
  SetActive(true);
}

// A column or grid would otherwise place the new rows at the end of the frame, over what is done to them now.
void ListViewBase::ArrangeRows() {
  const auto layout = content->GetComponent<LayoutGroup>();
  if (layout && layout->IsEnabled()) layout->Arrange();
}

// Arranged first, so that a row that the layout has just moved into view is drawn in this frame. Where the rows lie
// in the content is looked up again only after the layout has placed them anew or the rows have changed, and which of
// them rest only after that or a scroll, so that a list left alone does nothing here for its rows.
void ListViewBase::RestFarRows() {
  if (!scrollRect || !content) return;
  const auto layout = content->GetComponent<LayoutGroup>();
  if (!layout) return;
  ArrangeRows();
  const auto toContent = content->WorldTransform().Inverse();
  if (!toContent) return;
  const Rect shown = toContent->Bounds(scrollRect->Viewport()->WorldRect());
  const bool moved = layout->Arrangements() != rest.Arrangements || rest.RowChanges != rowChanges;
  if (!moved && shown == rest.Shown) return;
  if (moved) {
    rest.Rows.clear();
    for (const Item& item : list) {
      if (!item) continue;
      const Node& row = *item->GetNode();
      const Rect rect = row.LocalTransform().Bounds(row.LocalRect());
      rest.Rows.push_back({.Row = item, .Low = rect.y, .High = rect.Max().y});
    }
    rest.Arrangements = layout->Arrangements();
    rest.RowChanges = rowChanges;
  }
  rest.Shown = shown;
  const float low = shown.y - shown.height * AwakeMargin;
  const float high = shown.Max().y + shown.height * AwakeMargin;
  for (RestingRow& row : rest.Rows) {
    const bool resting = row.High < low || row.Low > high;
    if (resting == row.IsResting && !moved) continue;
    row.IsResting = resting;
    if (row.Row) row.Row->GetNode()->SetResting(resting);
  }
}

void ListViewBase::SetStartItemPosition() {
  ArrangeRows();
  for (const Item& item : list) item->GetNode()->SetLocalX(StartItemPosition);
}

void ListViewBase::MoveFedeIn(Handler<void()> callback) {
  TweenKill();
  StartRoutine(SlideIn(std::move(callback)));
}

Routine ListViewBase::SlideIn(Handler<void()> callback) {
  StartFade();
  const std::vector<Item> rows = list;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    if (i < ItemDisplayCount) {
      rows[i]->FadeIn();
      co_await WaitSeconds(RowSlideInterval);
    } else {
      rows[i]->GetNode()->SetLocalX(0);
    }
  }
  if (!rows.empty()) co_await WaitSeconds(ListViewItemBase::FadeInTime);
  EndFade();
  UIMaskManager::GetInstance()->HideAll();
  callback();
}

void ListViewBase::MoveFedeOut() { SlideOut(Ease::OutQuart, &ListViewBase::OnCompleteHandler); }
void ListViewBase::ReturnFedeOut() { SlideOut(Ease::Linear, &ListViewBase::OnCompleteReturnFedeHandler); }

void ListViewBase::SlideOut(Ease ease, Handler<void()> ListViewBase::*handler) {
  StartFade();
  TweenKill();
  sequence = Sequence().SetEase(ease).OnComplete([this, handler] { (this->*handler)(); });
  for (const Item& item : list) sequence.Join(item->FadeOut());
}

void ListViewBase::StartFade() {
  isFade = true;
  if (scrollRect) scrollRect->SetEnabled(false);
}

void ListViewBase::TweenKill() { sequence.Kill(); }

}  // namespace Vantle
