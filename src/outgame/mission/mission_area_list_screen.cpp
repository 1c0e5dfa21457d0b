/*
 * Lists the areas of the selected mission in one of three lists and leads on to the choice of a
 * support player. Show conceals all lists, and Display then takes either the tutorial payload,
 * shown at once in the normal list, or the selected mission's payload, shown after its assets have
 * loaded. Choosing an area stores it and slides the list out, and the list's completion handler
 * changes the scene. The payload member is shared by the heading, the renderer and the selection.
 */
#include "outgame/mission/mission_area_list_screen.h"

#include <algorithm>

#include "assets/screens/mission_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "services/mission/area_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"

namespace Vantle {

VANTLE_COMPONENT(MissionAreaListScene)
VANTLE_COMPONENT(MissionAreaListScreen)

void MissionAreaListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(normalMissionAreaList, eliteMissionAreaList, eventMissionAreaList, UseKey, missionName, achievedCount);
  BIND_PEERS(missionAreaListPayloadRenderer, tutorialMissionAreaList);
}

void MissionAreaListScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleMissionAreaList;
  for (const auto& list : {normalMissionAreaList, eliteMissionAreaList, eventMissionAreaList}) {
    list->Initialize();
    list->OnSelectHandler = {this, &MissionAreaListScreen::OnMissionAreaSelect};
    list->OnDetailButtonClickHandler = {this, &MissionAreaListScreen::OnClickDetailButton};
    list->OnCompleteHandler = {this, &MissionAreaListScreen::OnMissionAreaSelectComplete};
    list->OnCompleteReturnFedeHandler = {this, &MissionAreaListScreen::OnReturnFedeOutComplete};
  }
}

void MissionAreaListScreen::Show() {
  areaDetailCheckFlag = false;  // The detail may have been left through the menu.
  for (const auto& list : {normalMissionAreaList, eliteMissionAreaList, eventMissionAreaList}) {
    list->Conceal();
    list->Hide();
  }
  UIMaskManager::GetInstance()->UIFrontMask->ShowClear();
  ScreenBase::Show();
  Display();
}

// The flag is read and reset in one step, so it spares the list only once. Coming back from the
// area detail keeps the rows as they are, and any other return goes through the whole of Show.
void MissionAreaListScreen::OnFront() {
  if (std::exchange(areaDetailCheckFlag, false)) return ScreenBase::OnFront();
  Show();
}

void MissionAreaListScreen::Display() {
  UseKey->Text = HeldKeyCountText();
  if (IsGuided()) {
    payload = GetTutorialMissionAreaListService().Get();
    tutorialMissionAreaList->TutorialStart();
    ShowList(normalMissionAreaList);
  } else {
    payload = GetSelectMissionAreaService().Get();
    LoadAssetBundle();
  }
  ShowHeading();
  ShowPage();
}

void MissionAreaListScreen::ShowHeading() {
  missionName->Text = SelectMissionInformationRepository::SelectedMission()->MissionName;
  // Counts the areas whose EvaluationStatus is Achieved: 3 such areas out of 5 give "3/5", and a
  // mission without areas gives "0/0". The payload must be set before this runs, as Display does.
  const auto achieved = std::ranges::count(payload->MissionAreas, MissionEvaluationStatus::Achieved,
                                           &MissionAreaInformation::EvaluationStatus);
  achievedCount->Text = Format("{0}/{1}", static_cast<int>(achieved), static_cast<int>(payload->MissionAreas.size()));
}

// Also for a mission without areas: the load lifts the front mask.
void MissionAreaListScreen::LoadAssetBundle() {
  const auto resources = std::make_shared<MissionAreaListSceneResourceService>();
  resources->missionAreaListPayload = payload;
  resources->OnCompleteHander = {this, &MissionAreaListScreen::OnLoadAssetBundle};
  resources->Load();
}

void MissionAreaListScreen::OnLoadAssetBundle() {
  missionAreaListPayloadRenderer->Render(*payload);
  // The renderer may have no list for this payload. Then nothing is shown and no return function
  // is added.
  if (const auto list = missionAreaListPayloadRenderer->ListFor(*payload)) ShowList(list);
}

void MissionAreaListScreen::ShowList(const Ref<MissionAreaListView>& list) {
  list->Show();
  list->FadeIn();
  // The lambda holds its own Ref to the list, since the parameter is a reference that may be gone
  // when the player goes back.
  AddReturnFunction({this, [list] { list->ReturnFedeOut(); }});
}

void MissionAreaListScreen::OnMissionAreaSelect(const ListViewBase::Item& row) {
  // In the tutorial no area is stored. The guidance is dismissed and the normal list slides out,
  // the one that Display has shown.
  if (IsGuided()) {
    TutorialManager::DismissGuidance();
    return normalMissionAreaList->MoveFedeOut();
  }
  const MissionAreaInformationRepository areas;
  // The area is stored before the slide starts, because the end of the slide opens the next scene.
  areas.SetSelectArea(areas.Find(MissionAreaListViewItem::AreaIdOf(row)));
  missionAreaListPayloadRenderer->ListFor(*payload)->MoveFedeOut();
}

void MissionAreaListScreen::OnMissionAreaSelectComplete() {
  SubSceneManager::Instance()->Change<SupportPlayerListScene>();
}

void MissionAreaListScreen::OnClickDetailButton(const ListViewBase::Item& row) {
  if (IsGuided()) return;
  // Set before the detail opens, so that the next OnFront leaves the list alone.
  areaDetailCheckFlag = true;
  SoundPlayManager::PlaySEClickEnter1Button();
  OpenAreaDetail(MissionAreaListViewItem::AreaIdOf(row));
}

}  // namespace Vantle
