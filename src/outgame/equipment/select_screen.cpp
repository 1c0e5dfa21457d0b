/*
 * Runs the page that lists the owned equipment and opens the comparison popup for a tapped piece.
 * Show takes a snapshot of the equipment, hides the content and loads the resources; Display then
 * fills the list from that same snapshot and shows it. During the team tutorial the rest of the
 * page is switched off and the list is raised to the front once it is visible. Reloading renders
 * the sorted list again without a new load.
 */
#include "outgame/equipment/select_screen.h"

#include "assets/screens/equipment_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/constants/game_constant.h"
#include "core/texts/page_titles.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "outgame/equipment/equipment_list_view.h"
#include "outgame/equipment/equipment_services.h"
#include "outgame/equipment/equipment_sort_screen.h"
#include "outgame/equipment/select_popups.h"
#include "outgame/equipment/select_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/possession_count.h"

namespace Vantle {
VANTLE_COMPONENT(EquipmentSelectScene)
VANTLE_COMPONENT(EquipmentSelectScreen)

void EquipmentSelectStartPayloadRenderer::Render(const EquipmentSelectStartPayload& payload) const {
  equipmentListView->CreateChilden(payload.Equipments);
  // The count is that of the pieces in this payload, set against the player's limit.
  possessionCount->Set(static_cast<int>(payload.Equipments.size()),
                       Deref(payload.Player, "the player").MaxEquipmentCount);
}

void EquipmentSelectScene::Reload() { Screen<EquipmentSelectScreen>()->Relaod(); }

void EquipmentSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(equipmentListView, possessionCount, ui, uiFront, Viewport);
  BIND_ACTIONS(OnSortButtonClick);
}

void EquipmentSelectScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderEquipmentSelect;
  equipmentListView->Initialize();
  equipmentListView->OnSelectHandler = {this, &EquipmentSelectScreen::OnItemSelect};
  equipmentListView->OnLongPressHandler = {this, &EquipmentSelectScreen::OnItemLongPress};
  raisedViewport.node = Viewport;
}

void EquipmentSelectScreen::Show() {
  ScreenBase::Show();
  // Prepare has to run before Tutorial. It hides the content, and RaiseViewport waits for the
  // content to become active; on a second visit the wait could otherwise end at once on the old
  // list.
  Prepare();
  Tutorial();
  ShowFooter();
}

void EquipmentSelectScreen::ShowFooter() { HomeFooter::Instance()->Open<EquipmentSelectScene>(); }

void EquipmentSelectScreen::Prepare() {
  // Kept in a member because Display runs later, when the load is complete, and must draw the
  // pieces whose resources were loaded.
  equipmentSelectStartPayload = StartEquipmentSelectService().Start();
  content->SetActive(false);
  const auto service = std::make_shared<EquipmentSelectSceneLoadResourceService>();
  service->equipmentSelectStartPayload = equipmentSelectStartPayload;
  service->OnCompleteHander = {this, &EquipmentSelectScreen::Display};
  service->Load();
}

void EquipmentSelectScreen::Display() {
  EquipmentSelectStartPayloadRenderer(equipmentListView, possessionCount).Render(*equipmentSelectStartPayload);
  ShowSubHeaer();
  content->SetActive(true);
}

void EquipmentSelectScreen::Tutorial() {
  const bool guided = IsTeamTutorial();
  ui->SetEnabled(!guided);
  // A visit outside the lesson puts the list back, in case an earlier guided visit left it raised.
  if (!guided) return raisedViewport.Lower();
  TutorialManager::GetInstance()->RunSceneStart(SceneNameOf<EquipmentSelectScene>);
  StartRoutine(RaiseViewport());
}

Routine EquipmentSelectScreen::RaiseViewport() {
  // The list is shown and placed only once its icons are loaded; raised before that, it would leave its frame.
  while (!content->IsActive()) co_await NextFrame();
  // One more frame after the content is switched on, so that the list can be laid out. The
  // tutorial is then asked for again, as it may have ended during the wait.
  co_await NextFrame();
  if (IsTeamTutorial()) raisedViewport.Raise(uiFront);
}

void EquipmentSelectScreen::Relaod() {
  // Renders into the list alone; the possession count keeps the numbers from the last Display.
  SortEquipmentPayloadListRenderer(equipmentListView).Render(GetSortEquipmentListService().Get());
}

void EquipmentSelectScreen::OnItemSelect(const ListViewBase::Item& item) {
  // The lesson changes to the new piece: the one worn already would change nothing.
  if (IsTeamTutorial() && item->GetComponent<EquipmentListViewItem>()->Equipment()->Equipped) return;
  selectedItem = item->GetComponent<EquipmentListViewItem>();
  EquipmentChangePopup::Open(selectedItem->Equipment()->EquipmentInformation->UserEquipmentId);
}

void EquipmentSelectScreen::OnItemLongPress(const ListViewBase::Item& item) {
  // The detail page would lead the player out of the guided steps.
  if (IsTeamTutorial()) return;
  const auto tile = item->GetComponent<EquipmentListViewItem>();
  // The piece goes through the service and the mode through the screen arguments. Both must be set
  // before the page changes.
  SetEquipmentDetailService().Set(tile->Equipment()->EquipmentInformation->UserEquipmentId);
  ScreenManager::Instance()->SetArgments(EquipmentDetailScreenArguments(EquipmentDetailMode::Nomal));
  SubSceneManager::Instance()->Change<EquipmentDetailScene>();
}

void EquipmentSelectScreen::OnSortButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Arguments left by another page must not make the sort page order the recipes.
  ScreenManager::Instance()->SetArgments(EquipmentScreenArguments(EquipmentSortTarget::Equipment));
  SubSceneManager::Instance()->Change<EquipmentSortScene>();
}

}  // namespace Vantle
