/*
 * Offers normal, event and elite missions on three tabs and leads from a chosen mission to its
 * areas. Show conceals the lists, refreshes the locks and calls Display, which fills the normal
 * list and opens the requested tab, or the normal one if that is locked. OnTabSelect remembers the
 * tab for a return and starts its handler. Normal rows are ready by then and elite rows are built
 * on the spot, but event rows wait for a service call and an asset load. A selected mission is
 * stored before the area scene opens.
 */
#include "outgame/mission/mission_list_screen.h"

#include "assets/screens/mission_resource_services.h"
#include "base/format.h"
#include "core/application/application_setting.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/page_titles.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/login_dto.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/binder.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "services/mission/get_event_mission_list_service.h"
#include "services/mission/mission_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/unlock_popup.h"

namespace Vantle {

namespace {

// Works for the rows of all three lists, since they share the base that holds the id.
int MissionIdOf(const ListViewBase::Item& row) { return row->GetComponent<MissionListViewItemBase>()->MissionId; }

// The function that opens a tab; none for the normal missions.
std::optional<int> FunctionOf(MissionListScreen::TabIndex tab) {
  switch (tab) {
    case MissionListScreen::TabIndex::normalMission: return std::nullopt;
    case MissionListScreen::TabIndex::eventMission: return FunctionIdConstant::FUNCTION_ID_EVENT_MISSION;
    case MissionListScreen::TabIndex::eliteMission: return FunctionIdConstant::FUNCTION_ID_ELITE_MISSION;
  }
  // Reached only by a value outside the enumerators, which then counts as a tab without a lock.
  return std::nullopt;
}

// Sets the look of one tab. A function without an entry in FunctionLockInformationRepository is
// locked: the tab is disabled, and the key and the level label appear. The level comes from the
// master data, and without a record there the label keeps its text.
void ShowLock(int functionId, RadioButton& tab, Node& key, Label& level) {
  if (const auto lock = MasterFunctionLockRepository().FindByFunctionId(functionId)) {
    level.Text = Format(GameString::UnLockLevelLabel, lock->levelNumber);
  }
  const bool isLocked = !FunctionLockInformationRepository().Find(functionId);
  tab.SetDisabled(isLocked);
  key.SetActive(isLocked);
  level.SetActive(isLocked);
}

void TellLocked(MissionListScreen::TabIndex tab) {
  // The tab must have a function, as the optional is dereferenced unchecked. Display keeps to this
  // by asking IsLocked first, which is false for the normal tab.
  const auto lock = MasterFunctionLockRepository().FindByFunctionId(*FunctionOf(tab));
  if (!lock) return;
  AlertPopup::Open(Format(tab == MissionListScreen::TabIndex::eventMission ? GameString::EventMissionLockedMessage
                                                                           : GameString::EliteMissionLockedMessage,
                          lock->levelNumber));
}

// Opens the unlock popup only when the function is open and its status is ACTIVE. The popup gets a
// callback that saves the unlock under its id.
void AnnounceMissionKindIfDue(int functionId, const std::string& caption) {
  const auto unlock = FunctionLockInformationRepository().Find(functionId);
  if (!unlock || unlock->Status != GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) return;
  UnlockPopup::Open(unlock, caption, unlock->Id,
                    [](int id) { std::make_shared<SaveFunctionUnlockService>()->Save(id); });
}

}  // namespace

VANTLE_COMPONENT(MissionListScene)
VANTLE_COMPONENT(MissionListScreen)

void MissionListScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(tabGroup, missionList, eventMissionList, eliteMissionList, missionListPayloadRenderer,
              eventMissionListPayloadRenderer, eliteMissionListPayloadRenderer, tutorialMissionList, UseKey,
              ReleaseLevel, EliteTab, LockKey, EventReleaseLevel, EventTab, EventLockKey, EventScheduleButton);
  BIND_ACTIONS(OnEventScheduleButtonClick);
}

void MissionListScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleMissionList;
  tabGroup->Initialize();
  tabGroup->OnSelect = {this, &MissionListScreen::OnTabSelect};
  for (const auto& list : {missionList, eventMissionList, eliteMissionList}) {
    list->Initialize();
    // Both ends of a slide are handled alike for the three lists: one leads on to the areas, the
    // other back toward the home scene. Only the selection handlers below differ, because each
    // kind of mission has its own select service.
    list->OnCompleteHandler = {this, &MissionListScreen::OnMissionSelectComplete};
    list->OnCompleteReturnFedeHandler = {this, &MissionListScreen::OnReturnFedeOutComplete};
  }
  missionList->OnSelectHandler = {this, &MissionListScreen::OnMissionSelect};
  eventMissionList->OnSelectHandler = {this, &MissionListScreen::OnEventMissionSelect};
  eliteMissionList->OnSelectHandler = {this, &MissionListScreen::OnEliteMissionSelect};
}

void MissionListScreen::Show() {
  // Concealed before the page shows, so that rows from the last visit don't appear before the new
  // ones slide in.
  for (const auto& list : {missionList, eventMissionList, eliteMissionList}) list->Conceal();
  UIMaskManager::GetInstance()->UIFrontMask->ShowClear();  // Until the rows have slid in.
  ScreenBase::Show();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Mission);
  ShowLocks();
  Display();
}

void MissionListScreen::OnFront() {
  ScreenBase::OnFront();
  // Raised only around Show, which reaches Display in the same call. Display then falls back from
  // a locked tab without opening the alert a second time.
  comingBack = true;
  Show();
  comingBack = false;
}

void MissionListScreen::ShowLocks() {
  ShowLock(FunctionIdConstant::FUNCTION_ID_ELITE_MISSION, *EliteTab, *LockKey, *ReleaseLevel);
  ShowLock(FunctionIdConstant::FUNCTION_ID_EVENT_MISSION, *EventTab, *EventLockKey, *EventReleaseLevel);
}

// The normal tab has no function and so is never locked. Any other tab is locked until its
// function is found in the repository.
bool MissionListScreen::IsLocked(TabIndex tab) {
  const std::optional<int> functionId = FunctionOf(tab);
  return functionId && !FunctionLockInformationRepository().Find(*functionId);
}

void MissionListScreen::Display() {
  UseKey->Text = HeldKeyCountText();
  // The tutorial fills the normal list in its own way, so the renderer is left out. The tab
  // selection below runs in both cases.
  if (IsGuided()) {
    tutorialMissionList->TutorialStart();
  } else {
    missionListPayloadRenderer->Render(*GetMissionListService().Get());
  }
  // A banner or a result may point at a tab that is still locked: the server would refuse what it lists. The player
  // who asked for it is told once when it opens.
  auto shown = GetArgments<MissionListScreenArguments>().DisplayTabIndex;
  // With the elite tab asked for but locked, the player gets the alert on the first showing, and
  // the normal tab opens in its place.
  if (IsLocked(shown)) {
    if (!comingBack) TellLocked(shown);
    shown = TabIndex::normalMission;
  }
  const auto tab = static_cast<int>(shown);
  tabGroup->Select(tab);
  OnTabSelect(tab);
  ShowPage();
}

Ref<MissionListView> MissionListScreen::ListOf(TabIndex tab) const {
  switch (tab) {
    case TabIndex::normalMission: return missionList;
    case TabIndex::eventMission: return eventMissionList;
    case TabIndex::eliteMission: return eliteMissionList;
  }
  return nullptr;
}

void MissionListScreen::OnTabSelect(int index) {
  const auto tab = static_cast<TabIndex>(index);
  const auto list = ListOf(tab);
  // An index that matches no tab stops here, before any list is touched or any return argument is
  // changed.
  if (!list) return;
  // The list stays concealed until ShowList fades it in, which for the event tab is only after its
  // data and assets have arrived.
  list->Conceal();
  // So that the page reopens on this tab.
  ScreenManager::Instance()->SetReturnArgments(MissionListScreenArguments(tab));
  switch (tab) {
    case TabIndex::normalMission: OnNomalTabSelect(); break;
    case TabIndex::eventMission: OnEventTabSelect(); break;
    case TabIndex::eliteMission: OnEliteTabSelect(); break;
  }
  ShowSubHeaer();
  SetResultToPotalFunction(tab);
}

void MissionListScreen::OnNomalTabSelect() { ShowList(TabIndex::normalMission); }

void MissionListScreen::OnEventTabSelect() {
  const auto service = std::make_shared<GetEventMissionListService>();
  service->OnCompleteHandler = {this, &MissionListScreen::OnGetEventMissionListComplete};
  service->Get();
}

void MissionListScreen::OnGetEventMissionListComplete(std::shared_ptr<EventMissionListPayload> payload) {
  // Kept in a member because it is needed again in OnLoadAssetBundle, which gets no arguments.
  eventMissionListPayload = std::move(payload);
  const auto resources = std::make_shared<MissonListSceneLoadResourceService>();
  resources->eventMissionListPayload = eventMissionListPayload;
  resources->OnCompleteHander = {this, &MissionListScreen::OnLoadAssetBundle};
  resources->Load();
}

void MissionListScreen::OnLoadAssetBundle() {
  eventMissionListPayloadRenderer->Render(*eventMissionListPayload);
  ShowList(TabIndex::eventMission);
  // Comes after ShowList, so that the popup opens over a list that is already on its way in.
  AnnounceMissionKindIfDue(FunctionIdConstant::FUNCTION_ID_EVENT_MISSION, GameString::UnLockEventMission);
}

void MissionListScreen::OnEliteTabSelect() {
  eliteMissionListPayloadRenderer->Render(*GetEliteMissionListService().Get());
  ShowList(TabIndex::eliteMission);
  AnnounceMissionKindIfDue(FunctionIdConstant::FUNCTION_ID_ELITE_MISSION, GameString::UnLockEliteMission);
}

// Hides all three lists and then brings in one, so that two never stand on the page together. The
// schedule button belongs to the event tab alone. ListOf must give a list for the tab, as its
// result isn't checked here.
void MissionListScreen::ShowList(TabIndex tab) {
  for (const auto& list : {missionList, eventMissionList, eliteMissionList}) list->Hide();
  EventScheduleButton->SetActive(tab == TabIndex::eventMission);
  ListOf(tab)->Show();
  ListOf(tab)->FadeIn();
}

void MissionListScreen::SetResultToPotalFunction(TabIndex tab) {
  // The tab is captured by value and its list looked up when the function runs, so going back
  // slides out the list of the tab it was added for.
  AddReturnFunction({this, [this, tab] { ListOf(tab)->ReturnFedeOut(); }});
}

void MissionListScreen::OnMissionSelect(const ListViewBase::Item& row) {
  // Only the tutorial step for editing the party has guidance to dismiss here. The selection
  // itself goes on as usual.
  if (TutorialState().IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY))
    TutorialManager::DismissGuidance();
  // Select comes before the slide, since the end of the slide opens the area scene, which reads
  // the selected mission.
  SelectMissionService().Select(MissionIdOf(row));
  missionList->MoveFedeOut();
}

void MissionListScreen::OnEventMissionSelect(const ListViewBase::Item& row) {
  SelectEventMissionService().Select(MissionIdOf(row));
  eventMissionList->MoveFedeOut();
}

// Unlike the other two kinds, an elite mission doesn't slide its list out but calls the completion
// step directly.
void MissionListScreen::OnEliteMissionSelect(const ListViewBase::Item& row) {
  SelectEliteMissionService().Select(MissionIdOf(row));
  OnMissionSelectComplete();
}

void MissionListScreen::OnMissionSelectComplete() { SubSceneManager::Instance()->Change<MissionAreaListScene>(); }

void MissionListScreen::OnEventScheduleButtonClick() {
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().eventMissionScheduleUrl);
}

}  // namespace Vantle
