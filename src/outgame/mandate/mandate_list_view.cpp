/*
 * Draws mandates as rows and carries a tap on a row up to the page. The list's OnSelect asks the
 * row what its status allows: a received mandate opens a view-only popup, a completed one goes
 * through the handlers of the list and then the tab, and the others do nothing. The list remembers
 * the completed row that was tapped, so that RemoveReceivedItem can take it out once the reward is
 * collected. Initialize connects these handlers, so it has to run before taps can be answered.
 */
#include "outgame/mandate/mandate_list_view.h"

#include "base/format.h"
#include "core/texts/mandates.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "outgame/mandate/mandate_reward_receive_popup.h"
#include "ui/framework/ui_icon_base.h"

namespace Vantle {

VANTLE_COMPONENT(MandateListViewItem)
VANTLE_COMPONENT(MandateListView)
VANTLE_COMPONENT(RegularMandateTabContent)
VANTLE_COMPONENT(DailyWorkTabContent)

void MandateListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(hintLabel, newLabel, clearLabel, completeLabel, characterIcon, itemIcon, itemMultiple, title, inProgress,
              completed, received, progress, limitDate, receivedDate);
}

void MandateListViewItem::SetParameter(std::shared_ptr<Vantle::MandateInformation> mandate, const Ref<RectClip>& mask) {
  // Stored first, because ShowReward and ShowHintLabel read the mandate from this field.
  MandateInformation = NotNull(std::move(mandate), "the mandate");
  const MandateStatus status = MandateInformation->Status;
  ShowReward(mask);
  itemMultiple->SetActive(MandateInformation->RewaordItems.size() > 2);
  title->Text = MandateInformation->Name;
  inProgress->SetActive(status == MandateStatus::InProgress);
  completed->SetActive(status == MandateStatus::Completed);
  received->SetActive(status == MandateStatus::Received);

  // A new or running mandate shows its progress, and its limit only if it has a date. For the
  // other statuses both labels are hidden, so their texts are left alone.
  const bool open = status == MandateStatus::New || status == MandateStatus::InProgress;
  progress->SetActive(open);
  limitDate->SetActive(open && !MandateInformation->LimitDate.empty());
  if (open) {
    const MandateProgress& done = MandateInformation->Progress;
    progress->Text = Format(GameString::MandateProgressFormat, done.Value, done.Max);
    limitDate->Text = Format(GameString::MandateLimitDateFormat, MandateInformation->LimitDate);
  }
  receivedDate->SetActive(status == MandateStatus::Received);
  if (status == MandateStatus::Received)
    receivedDate->Text = Format(GameString::MandateReceivedDateFormat, MandateInformation->ReceivedDate);
  ShowHintLabel();
}

// The row draws the first reward only. With no reward, both icons are hidden and no tap handler or
// image is set.
void MandateListViewItem::ShowReward(const Ref<RectClip>& mask) {
  const auto& rewards = MandateInformation->RewaordItems;
  const MandateRewardInformation* first = rewards.empty() ? nullptr : rewards.front().get();
  characterIcon->SetActive(first && first->IsCharacter());
  itemIcon->SetActive(first && !first->IsCharacter());
  if (!first) return;
  const Ref<UIIconBase> icon = first->IsCharacter() ? characterIcon : itemIcon;
  icon->SetListMask(mask);
  // The icon takes the row's taps, and passes them on.
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer takes the lambda's captured this for null.
  icon->OnClickHandler = {this, [this] { OnClickHandler(this); }};
  icon->SetImage(first->IsCharacter() ? first->CharacterId : first->ItemId);
}

void MandateListViewItem::ShowHintLabel() {
  // Stopped before the labels are reset, or an earlier blink would go on changing the alpha of a
  // label no longer in use.
  blinkTween.Kill();
  for (const auto& each : {newLabel, clearLabel, completeLabel}) each->SetActive(false);
  label = nullptr;
  if (MandateInformation->Status == MandateStatus::New) {
    label = newLabel;
    // Starting at 0 makes the loop seamless: 0.6 up and 0.8 down give a blink of 1.4, which ends
    // at the alpha where the next begins.
    label->Alpha = 0;
    blinkTween = Sequence()
                     .Append(Animate(label).Fade(1, BlinkInTime).SetEase(Ease::OutQuart))
                     .Append(Animate(label).Fade(0, BlinkOutTime).SetEase(Ease::InQuart))
                     .SetLoops(-1);
  } else if (MandateInformation->Status == MandateStatus::Completed) {
    label = clearLabel;
    label->Alpha = 1;
  }
  // Mandates in progress or received leave label null, which hides the whole hint.
  hintLabel->SetActive(static_cast<bool>(label));
  if (label) label->SetActive(true);
}

void MandateListViewItem::OnItemIconClick() {
  switch (MandateInformation->Status) {
    case MandateStatus::Received:
      MandateRewardReceivePopup::Open(*MandateInformation, MandateRewardReceivePopup::ViewOnly);
      break;
    case MandateStatus::Completed: OnItemIconClickHandler(this); break;
    default: break;
  }
}

// The blink loops without end, so it has to be killed with the row. OnDestroy does the same for a
// row that is destroyed without Dispose.
void MandateListViewItem::Dispose() {
  blinkTween.Kill();
  ListViewItemBase::Dispose();
}

void MandateListView::Initialize() {
  ListViewBase::Initialize();
  OnSelectHandler = {this, &MandateListView::OnSelect};
}

void MandateListView::Render(const SharedList<MandateInformation>& mandates) {
  Clear();
  // Forgotten along with the old rows, so that a later RemoveReceivedItem cannot act on a row of
  // the previous list.
  rewardReceiveItem = nullptr;
  for (const auto& mandate : mandates) AddChild(NewItem(mandate));
}

void MandateListView::Insert(std::shared_ptr<MandateInformation> mandate, int index) {
  AddChild(NewItem(std::move(mandate)), index);
}

void MandateListView::RemoveReceivedItem() {
  // The exchange empties the field before the removal, so a second call finds nothing to remove.
  if (const Ref<MandateListViewItem> row = std::exchange(rewardReceiveItem, nullptr)) RemoveChild(row);
}

// Makes and connects a row but does not add it; Render appends it, while Insert gives it a
// position.
Ref<MandateListViewItem> MandateListView::NewItem(std::shared_ptr<MandateInformation> mandate) {
  const auto row = NewRow<MandateListViewItem>();
  row->SetParameter(std::move(mandate), mask2D);
  row->OnItemIconClickHandler = {this, &MandateListView::OnItemIconClick};
  return row;
}

void MandateListView::OnSelect(const Item& row) { row->GetComponent<MandateListViewItem>()->OnItemIconClick(); }

void MandateListView::OnItemIconClick(Ref<MandateListViewItem> row) {
  // Remembered before the handler runs, so the row is known even if the reward is collected within
  // that call.
  rewardReceiveItem = row;
  OnReceveHandler(row->MandateInformation);
}

void MandateTabContentBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(mandateListView);
}

void MandateTabContentBase::Initialize() {
  mandateListView->Initialize();
  // The lambda looks up the tab's own OnReceveHandler at each tap, so the page may set or replace
  // it after Initialize.
  mandateListView->OnReceveHandler = {
      this, [this](const std::shared_ptr<MandateInformation>& mandate) { OnReceveHandler(mandate); }};
}

}  // namespace Vantle
