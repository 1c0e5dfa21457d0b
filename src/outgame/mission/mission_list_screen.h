// The first page on the way to a battle: the normal, event and elite missions, on three tabs.
#pragma once

#include "outgame/mission/mission_list_views.h"
#include "outgame/mission/sortie_screen_base.h"
#include "outgame/mission/tutorial_lists.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

class MissionListScene : public StandardSubScene {};

class MissionListScreen : public SortieScreenBase {
 public:
  using TabIndex = MissionListTabIndex;

  MissionListScreen() : SortieScreenBase(SceneNameOf<MissionListScene>) {}

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;

  void OnEventScheduleButtonClick();

 private:
  // Elite and event missions each open with a function; a locked tab is grey and says at which level it opens.
  void ShowLocks();
  static bool IsLocked(TabIndex tab);
  void Display();
  bool comingBack = false;  // Shown again on its return to the front.

  void OnTabSelect(int index);
  void OnNomalTabSelect();
  void OnEventTabSelect();
  void OnEliteTabSelect();
  void OnGetEventMissionListComplete(std::shared_ptr<EventMissionListPayload> payload);
  void OnLoadAssetBundle();
  Ref<MissionListView> ListOf(TabIndex tab) const;
  void ShowList(TabIndex tab);
  void SetResultToPotalFunction(TabIndex tab);

  void OnMissionSelect(const ListViewBase::Item& row);
  void OnEventMissionSelect(const ListViewBase::Item& row);
  void OnEliteMissionSelect(const ListViewBase::Item& row);
  void OnMissionSelectComplete();
  void OnReturnFedeOutComplete() { ReturnToward(SceneNameOf<HomeScene>); }

  Ref<RadioButtonGroup> tabGroup;
  Ref<MissionListView> missionList, eventMissionList, eliteMissionList;
  Ref<MissionListPayloadRenderer> missionListPayloadRenderer;
  Ref<EventMissionListPayloadRenderer> eventMissionListPayloadRenderer;
  Ref<EliteMissionListPayloadRenderer> eliteMissionListPayloadRenderer;
  Ref<TutorialMissionList> tutorialMissionList;
  Ref<Label> UseKey, ReleaseLevel, EventReleaseLevel;
  Ref<RadioButton> EliteTab, EventTab;
  Ref<Node> LockKey, EventLockKey, EventScheduleButton;
  std::shared_ptr<EventMissionListPayload> eventMissionListPayload;
};

}  // namespace Vantle
