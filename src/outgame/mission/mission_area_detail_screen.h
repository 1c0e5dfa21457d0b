// What an area drops and who appears in it. It empties the store that the page before has filled.
#pragma once

#include "outgame/mission/area_detail_views.h"
#include "outgame/mission/sortie_screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class MissionAreaDetailScene : public StandardSubScene {};

class MissionAreaDetailScreen : public SortieScreenBase {
 public:
  MissionAreaDetailScreen() : SortieScreenBase(SceneNameOf<MissionAreaDetailScene>) {}

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Hide() override;

 private:
  void Prepare();
  void Display();
  void SetListsActive(bool isShown);
  void OnSelectCharacterList(const ListViewBase::Item& row);
  void ShowName(const ListViewBase::Item& row);

  Ref<MissionAreaDetailItemListView> missionAreaDetailItemListView;
  Ref<MissionAreaDetailCharacterListView> missionAreaDetailCharacterListView;
  Ref<MissionAreaDetailEnemyListView> missionAreaDetailEnemyListView;
};

}  // namespace Vantle
