/*
 * Shows the areas found for one item and reacts to the choice of a row. Show leads to Prepare,
 * which requests the areas for the item id in the screen arguments; the answer is kept, its
 * resources are loaded, and only then are the rows rendered. Choosing an area selects it and its
 * mission, then leads to the support players or to the action point popup.
 */
#include "outgame/mission/material_area_list_screen.h"

#include "assets/screens/mission_resource_services.h"
#include "core/texts/missions.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "services/mission/area_services.h"
#include "services/mission/mission_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/diamond_popups.h"

namespace Vantle {

namespace {

MissionListTabIndex MissionTabOf(MissionType type) {
  if (type == MissionType::Event) return MissionListTabIndex::eventMission;
  return type == MissionType::Elite ? MissionListTabIndex::eliteMission : MissionListTabIndex::normalMission;
}

}  // namespace

VANTLE_COMPONENT(MaterialAreaListScene)
VANTLE_COMPONENT(MaterialAreaListScreen)
VANTLE_COMPONENT(MaterialAreaPopup)

void MaterialAreaListScene::OnFront() {
  StandardSubScene::OnFront();
  MaterialAreaListScreen::ShowMemberLimitOverPopup();
}

void MaterialAreaListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(UseKey, message);
  BIND_PEERS(materialAreaList, materialAreaListPayloadRenderer);
}

void MaterialAreaListScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleMissionAreaList;
  materialAreaList->Initialize();
  materialAreaList->OnSelectHandler = {this, &MaterialAreaListScreen::OnMissionAreaSelect};
  // Set here, before any rows exist, because each row takes this handler over when it is made.
  materialAreaList->OnDetailButtonClickHandler = {this, &MaterialAreaListScreen::OnClickDetailButton};
}

void MaterialAreaListScreen::Show() {
  // Hidden until the new result is in, so that the message of an earlier empty result does not
  // show meanwhile.
  message->SetActive(false);
  ScreenBase::Show();
  Prepare();
}

void MaterialAreaListScreen::Prepare() {
  materialAreaList->Clear();
  const auto service = std::make_shared<GetMaterialAreaListService>();
  service->OnCompleteHandler = {this, &MaterialAreaListScreen::OnGetAreaListComplete};
  service->Get(GetArgments<MaterialAreaListScreenArguments>().ItemId);
  // Puts up the key count and the page without using the answer; the rows follow through
  // OnGetAreaListComplete.
  Display();
}

void MaterialAreaListScreen::Display() {
  ShowMemberLimitOverPopup();
  UseKey->Text = HeldKeyCountText();
  ShowPage();
}

void MaterialAreaListScreen::OnGetAreaListComplete(std::shared_ptr<MissionAreaListPayload> areas) {
  // Kept in a member because OnLoadAssetBundle receives no argument and renders from it.
  payload = std::move(areas);
  const auto resources = std::make_shared<MissionAreaListSceneResourceService>();
  resources->missionAreaListPayload = payload;
  resources->OnCompleteHander = {this, &MaterialAreaListScreen::OnLoadAssetBundle};
  resources->Load();
}

void MaterialAreaListScreen::OnLoadAssetBundle() {
  materialAreaListPayloadRenderer->Render(*payload);
  message->SetActive(payload->MissionAreas.empty());
}

void MaterialAreaListScreen::OnMissionAreaSelect(const ListViewBase::Item& row) {
  const auto area = MissionAreaInformationRepository().Find(MissionAreaListViewItem::AreaIdOf(row));
  // An area missing from the repository counts as not released: the popup opens and nothing is
  // selected.
  if (!area) return MaterialAreaPopup::Open(GameString::MissionAreaReleaseMessage);

  // The result is only acted on at the end, so the return arguments and the mission are set even
  // when action points are lacking.
  const AreaSelectResult result = SelectMissionAreaService().Select(area->AreaId)->Result;
  // The mission list of the way back opens on the area's tab.
  ScreenManager::Instance()->SetReturnArgments(MissionListScreenArguments(MissionTabOf(area->Type)));
  SelectMissionService().Select(area->MissionId);
  if (result == AreaSelectResult::LackActionPoint) {
    ActionPointRecoveryPopup::Open(ActionPointRecoveryPopup::Mode::LackActionPoint);
  } else {
    SubSceneManager::Instance()->Change<SupportPlayerListScene>();
  }
}

void MaterialAreaPopup::Open(const std::string& message, Handler<void()> closeHandler) {
  const auto popup = GetInstance();
  if (closeHandler) popup->OnCloseButtonClickHandler = std::move(closeHandler);
  popup->message->Text = message;
  popup->Show();
}

void MaterialAreaPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnCloseButtonClick);
}

void MaterialAreaPopup::OnCloseButtonClick() {
  // Hides before calling the handler, so that a handler which opens this popup again does not have
  // it closed straight after.
  Hide();
  OnCloseButtonClickHandler.CallOnce();
}

}  // namespace Vantle
