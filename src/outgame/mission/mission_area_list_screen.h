// The areas of the selected mission. Choosing one costs nothing yet: the action points are checked at the sortie.
#pragma once

#include "outgame/mission/area_list_views.h"
#include "outgame/mission/sortie_screen_base.h"
#include "outgame/mission/tutorial_lists.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class MissionAreaListScene : public StandardSubScene {};

class MissionAreaListScreen : public SortieScreenBase {
 public:
  MissionAreaListScreen() : SortieScreenBase(SceneNameOf<MissionAreaListScene>) {}

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;

 private:
  void Display();
  void ShowHeading();
  void LoadAssetBundle();
  void OnLoadAssetBundle();
  void ShowList(const Ref<MissionAreaListView>& list);

  void OnMissionAreaSelect(const ListViewBase::Item& row);
  void OnMissionAreaSelectComplete();
  void OnClickDetailButton(const ListViewBase::Item& row);
  void OnReturnFedeOutComplete() { SceneReturn(); }

  Ref<MissionAreaListView> normalMissionAreaList, eliteMissionAreaList, eventMissionAreaList;
  Ref<MissionAreaListPayloadRenderer> missionAreaListPayloadRenderer;
  Ref<TutorialMissionAreaList> tutorialMissionAreaList;
  Ref<Label> UseKey, missionName, achievedCount;
  std::shared_ptr<MissionAreaListPayload> payload;
  bool areaDetailCheckFlag = false;  // The area detail is in front, and the list is to stay as it is.
};

}  // namespace Vantle
