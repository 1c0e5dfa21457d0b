// The lists of the mandate page: a row for each mandate, and a tab content for each category.
#pragma once

#include "domain/reward/mandate_information.h"
#include "engine/tween/tween.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class CanvasGroup;
class Label;
class UIIconBase;

class MandateListViewItem : public ListViewItemBase {
 public:
  // Alpha up, then down, without end.
  static constexpr float BlinkInTime = 0.6f;
  static constexpr float BlinkOutTime = 0.8f;

  void Bind(Binder& bind) override;
  void SetParameter(std::shared_ptr<Vantle::MandateInformation> mandate, const Ref<RectClip>& mask);
  void OnItemIconClick();
  void Dispose() override;

  std::shared_ptr<Vantle::MandateInformation> MandateInformation;
  Handler<void(Ref<MandateListViewItem>)> OnItemIconClickHandler;

 protected:
  void OnDestroy() override { blinkTween.Kill(); }

 private:
  void ShowHintLabel();
  void ShowReward(const Ref<RectClip>& mask);

  Ref<Node> hintLabel, itemMultiple, inProgress, completed, received;
  Ref<CanvasGroup> newLabel, clearLabel, completeLabel;
  Ref<UIIconBase> characterIcon, itemIcon;
  Ref<Label> title, progress, limitDate, receivedDate;
  Ref<CanvasGroup> label;  // The hint label in use.
  Tween blinkTween;
};

class MandateListView : public ListViewBase {
 public:
  void Initialize() override;
  // Rows in list order, after clearing.
  void Render(const SharedList<MandateInformation>& mandates);
  void Insert(std::shared_ptr<MandateInformation> mandate, int index);
  // The row whose reward has just been collected, if it is still there.
  void RemoveReceivedItem();

  Handler<void(std::shared_ptr<MandateInformation>)> OnReceveHandler;

 private:
  Ref<MandateListViewItem> NewItem(std::shared_ptr<MandateInformation> mandate);
  void OnSelect(const Item& row);
  void OnItemIconClick(Ref<MandateListViewItem> row);

  Ref<MandateListViewItem> rewardReceiveItem;
};

// One tab of the page. Which category a tab lists is the layout's choice.
class MandateTabContentBase : public Component {
 public:
  void Bind(Binder& bind) override;
  virtual void Initialize();
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
  int ListCount() const { return mandateListView->ListCount(); }

  Handler<void(std::shared_ptr<MandateInformation>)> OnReceveHandler;

 protected:
  Ref<MandateListView> mandateListView;
};

class RegularMandateTabContent : public MandateTabContentBase {};
class DailyWorkTabContent : public MandateTabContentBase {};

}  // namespace Vantle
