// The present box: the gifts that wait, and those received.
#pragma once

#include "services/reward/present_services.h"
#include "ui/framework/list_view_base.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class ImageButton;
class Label;
class RadioButtonGroup;
class UIIconBase;

// A row of either list; only a waiting present's has the button.
class PresentBoxListViewItem : public ListViewItemBase {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const PresentContent& present, std::string date, std::string deadline, const Ref<RectClip>& mask);

  Handler<void()> OnReceveButtonClickHandler;

 private:
  Ref<Label> title, count, message, distributionDate, expirationDate;
  Ref<UIIconBase> characterIcon, itemIcon;
};

class PresentBoxListView : public ListViewBase {
 public:
  Ref<PresentBoxListViewItem> AddRow(const PresentContent& present, std::string date, std::string deadline);
};

// The history shows the same rows, without their button.
using PresentReceiveHistoryListView = PresentBoxListView;
using PresentReceiveHistoryListViewItem = PresentBoxListViewItem;

// The renderers draw a payload into the parts of the page that the screen binds and lends them.
class PresentItemListPayloadRenderer {
 public:
  PresentItemListPayloadRenderer(const Ref<PresentBoxListView>& list, const Ref<Label>& empty,
                                 const Ref<ImageButton>& bulkReceiveButton)
      : presentList(list), noPresents(empty), bulkReceiveButton(bulkReceiveButton) {}
  // Each row's button receives its present.
  void Render(const PresentItemListPayload& payload, const Handler<void(int id)>& receive) const;

 private:
  const Ref<PresentBoxListView>& presentList;
  const Ref<Label>& noPresents;
  const Ref<ImageButton>& bulkReceiveButton;
};

class PresentReceiveHistoryListPayloadRenderer {
 public:
  PresentReceiveHistoryListPayloadRenderer(const Ref<PresentReceiveHistoryListView>& list, const Ref<Label>& empty)
      : historyList(list), noHistory(empty) {}
  void Render(const PresentReceiveHistoryListPayload& payload) const;

 private:
  const Ref<PresentReceiveHistoryListView>& historyList;
  const Ref<Label>& noHistory;
};

// One tab of the page; each visit fetches its list again.
class PresentBoxTabContentBase : public Component {
 public:
  virtual void Initialize() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
};

class PresentBoxListContent : public PresentBoxTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;

 private:
  void Fetch();
  void Receive(int receivedTypeId, int id);

  Ref<PresentBoxListView> presentList;
  Ref<Label> noPresents;
  Ref<ImageButton> bulkReceiveButton;
  const PresentItemListPayloadRenderer presentItemListPayloadRenderer{presentList, noPresents, bulkReceiveButton};
  std::shared_ptr<PresentItemListPayload> presentItemListPayload;
  bool isReceiveProcess = false;  // From a receive until the tab is shown again.
};

class PresentBoxReceiveHistoryContent : public PresentBoxTabContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;

 private:
  Ref<PresentReceiveHistoryListView> historyList;
  Ref<Label> noHistory;
  const PresentReceiveHistoryListPayloadRenderer presentReceiveHistoryListPayloadRenderer{historyList, noHistory};
};

class PresentBoxScene : public StandardSubScene {};

class PresentBoxScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

 private:
  void OnTabSelect(int index);
  void Display();

  Ref<RadioButtonGroup> tabGroup;
  std::vector<Ref<PresentBoxTabContentBase>> tabContents;  // The presents, then the history.
  Ref<Label> warningText;
  int defaultTabNumer = 0;
};

}  // namespace Vantle
