// The areas that drop a material. Choosing an open one joins the way to a battle at the support players.
#pragma once

#include "outgame/mission/area_list_views.h"
#include "outgame/mission/sortie_screen_base.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class MaterialAreaListScene : public StandardSubScene {
 public:
  void OnFront() override;
};

class MaterialAreaListScreen : public SortieScreenBase {
 public:
  MaterialAreaListScreen() : SortieScreenBase(SceneNameOf<MaterialAreaListScene>) {}

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;

 private:
  void Prepare();
  void Display();
  void OnGetAreaListComplete(std::shared_ptr<MissionAreaListPayload> areas);
  void OnLoadAssetBundle();
  void OnMissionAreaSelect(const ListViewBase::Item& row);
  void OnClickDetailButton(const ListViewBase::Item& row) { OpenAreaDetail(MissionAreaListViewItem::AreaIdOf(row)); }

  Ref<MaterialAreaListView> materialAreaList;
  Ref<MaterialAreaListPayloadRenderer> materialAreaListPayloadRenderer;
  Ref<Label> UseKey;
  Ref<Node> message;
  std::shared_ptr<MissionAreaListPayload> payload;
};

class MaterialAreaPopup : public PopupBase<MaterialAreaPopup> {
 public:
  // Without a handler, one stored before is kept.
  static void Open(const std::string& message, Handler<void()> closeHandler = {});

  void Bind(Binder& bind) override;
  void OnCloseButtonClick();

 private:
  Ref<Label> message;
  Handler<void()> OnCloseButtonClickHandler;
};

}  // namespace Vantle
