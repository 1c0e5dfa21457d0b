/*
 * Runs the guided form of the mission list and the area list. TutorialStart blocks the page and
 * loads the resources for the tutorial's payload; when they are there, the list is rendered, its
 * first row moves into the tutorial layer, and a frame later that layer appears and the script
 * starts. The two pages differ only in their service, renderer and scene, and share the rest
 * through TutorialListOverlay.
 */
#include "outgame/mission/tutorial_lists.h"

#include "assets/screens/mission_resource_services.h"
#include "engine/layout/binder.h"
#include "engine/routine/routine.h"
#include "outgame/mission/area_list_views.h"
#include "outgame/mission/mission_list_views.h"
#include "services/mission/area_services.h"
#include "services/mission/mission_services.h"
#include "tutorial/tutorial_manager.h"

namespace Vantle {

VANTLE_COMPONENT(TutorialListOverlay)
VANTLE_COMPONENT(TutorialMissionList)
VANTLE_COMPONENT(TutorialMissionAreaList)

void TutorialListOverlay::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(guidedList, ui, uiTutorial, uiTutorialcontent);
}

void TutorialListOverlay::BlockPage() {
  ui->BlocksRaycasts = false;
  // The layer is made active while transparent and closed to touches, so nothing of it shows
  // before Guide opens it.
  uiTutorial->Alpha = 0;
  uiTutorial->BlocksRaycasts = false;
  uiTutorial->SetActive(true);
}

void TutorialListOverlay::LiftFirstRow(SceneType scene) {
  // The list must have been rendered by now, or there is no row to lift. With an empty list the
  // script still starts.
  if (const auto row = guidedList->GetChildAt(0)) {
    row->GetNode()->SetParent(uiTutorialcontent);
    // Set after the change of parent, because a local position counts from the new parent.
    row->GetNode()->SetLocalPosition({ListViewBase::StartItemPosition, 0, 0});
    row->FadeIn();
  }
  StartRoutine(Guide(scene));
}

Routine TutorialListOverlay::Guide(SceneType scene) {
  co_await NextFrame();
  uiTutorial->Alpha = 1;
  uiTutorial->BlocksRaycasts = true;
  TutorialManager::GetInstance()->RunSceneStart(scene);
}

void TutorialMissionList::Bind(Binder& bind) {
  TutorialListOverlay::Bind(bind);
  BIND_PEERS(missionListPayloadRenderer);
}

void TutorialMissionList::TutorialStart() {
  BlockPage();
  const auto resources = std::make_shared<MissonListSceneLoadResourceService>();
  resources->missionListPayload = GetTutorialMissionListService().Get();
  // The handler is in place before Load, so it is there however soon the load ends.
  resources->OnCompleteHander = {this, &TutorialMissionList::OnLoadAssetBundle};
  resources->Load();
}

void TutorialMissionList::OnLoadAssetBundle() {
  missionListPayloadRenderer->Render(*GetTutorialMissionListService().Get());
  LiftFirstRow(SceneNameOf<MissionListScene>);
}

void TutorialMissionAreaList::Bind(Binder& bind) {
  TutorialListOverlay::Bind(bind);
  BIND_PEERS(missionAreaListPayloadRenderer);
}

void TutorialMissionAreaList::TutorialStart() {
  BlockPage();
  const auto resources = std::make_shared<MissionAreaListSceneResourceService>();
  resources->missionAreaListPayload = GetTutorialMissionAreaListService().Get();
  resources->OnCompleteHander = {this, &TutorialMissionAreaList::OnLoadAssetBundle};
  resources->Load();
}

void TutorialMissionAreaList::OnLoadAssetBundle() {
  missionAreaListPayloadRenderer->Render(*GetTutorialMissionAreaListService().Get());
  LiftFirstRow(SceneNameOf<MissionAreaListScene>);
}

}  // namespace Vantle
