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
  void Render(const PresentItemListPayload& payload);
  void Render(const PresentReceiveHistoryListPayload& payload);
  void Receive(int receivedTypeId, int id);

  Ref<RadioButtonGroup> tabGroup;
  std::vector<Ref<Node>> tabContents;
  Ref<PresentBoxListView> presentList, historyList;
  Ref<Node> noPresents, noHistory;
  Ref<ImageButton> bulkReceiveButton;
};

}  // namespace Vantle
