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
  PresentItemListPayloadRenderer(const Ref<PresentBoxListView>& list, const Ref<Node>& empty,
                                 const Ref<ImageButton>& bulkReceiveButton)
      : presentList(list), noPresents(empty), bulkReceiveButton(bulkReceiveButton) {}
  // Each row's button receives its present.
  void Render(const PresentItemListPayload& payload, const Handler<void(int id)>& receive) const;

 private:
  const Ref<PresentBoxListView>& presentList;
  const Ref<Node>& noPresents;
  const Ref<ImageButton>& bulkReceiveButton;
};

class PresentReceiveHistoryListPayloadRenderer {
 public:
  PresentReceiveHistoryListPayloadRenderer(const Ref<PresentReceiveHistoryListView>& list, const Ref<Node>& empty)
      : historyList(list), noHistory(empty) {}
  void Render(const PresentReceiveHistoryListPayload& payload) const;

 private:
  const Ref<PresentReceiveHistoryListView>& historyList;
  const Ref<Node>& noHistory;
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
  void FetchPresents(bool afterReceiving);
  void FetchHistory();
  void Receive(int receivedTypeId, int id);

  Ref<RadioButtonGroup> tabGroup;
  std::vector<Ref<Node>> tabContents;
  Ref<PresentBoxListView> presentList;
  Ref<PresentReceiveHistoryListView> historyList;
  Ref<Node> noPresents, noHistory;
  Ref<ImageButton> bulkReceiveButton;
  const PresentItemListPayloadRenderer presentItemListPayloadRenderer{presentList, noPresents, bulkReceiveButton};
  const PresentReceiveHistoryListPayloadRenderer presentReceiveHistoryListPayloadRenderer{historyList, noHistory};
};

}  // namespace Vantle
