/*
 * Runs the page on which the player picks a team by its tab and departs for the battle. LoadTeam
 * fetches the payload and its resources, and its callback either slides the panels in on the first
 * showing or redraws them in place on a reload. Both ways and the tabs end in OnSelectSetNumber,
 * which keeps the team on display and the player's PartySetNumber in step. The start button passes
 * a row of checks before Depart reserves the cost, starts a held load and closes the curtain.
 * OnCloseEffectComplete then clears the other pages and releases that load.
 */
#include "outgame/mission/mission_team_select_screen.h"

#include <utility>

#include "assets/screens/mission_resource_services.h"
#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "battle/flow/resources/mission_resource_services.h"
#include "battle/flow/start/in_game_start_service.h"
#include "core/constants/game_constant.h"
#include "core/texts/missions.h"
#include "core/texts/page_titles.h"
#include "domain/item/item_information.h"
#include "domain/organization/all_maincharacter.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "services/member/character_detail_services.h"
#include "services/member/get_character_over_count_service.h"
#include "services/mission/area_services.h"
#include "services/mission/get_event_mission_list_service.h"
#include "services/mission/mission_team_services.h"
#include "services/mission/sortie_cost.h"
#include "services/organization/select_organization_change_member_service.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/team_save.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/diamond_popups.h"
#include "ui/popups/limit_popups.h"
#include "ui/popups/tips_popup.h"
#include "ui/widgets/tap_effect.h"

namespace Vantle {

namespace {

// Serves both ends of the slide: the panels wait at 700 before they enter and leave to -700 on the
// way back.
constexpr float TeamPanelOffset = 700;
constexpr float TeamPanelSlideTime = 0.2f;

}  // namespace

VANTLE_COMPONENT(MissionTeamSelectScene)
VANTLE_COMPONENT(MissionTeamSelectScreen)

void MissionTeamSelectScene::Reload() { Screen<MissionTeamSelectScreen>()->Relaod(); }

void MissionTeamSelectScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(ui, uiTutorial, missionStartButton);
  BIND_PEERS(playerFrame, teamFrame, teamSelectRadioButtons, missionTeamSelectStartPayloadRenderer,
             selectMissionTeamPayloadRenderer, evaluationFrame);
  BIND_ACTIONS(OnPlayerDetailgButtonClick, OnCharacteristicChangetButtonClick, OnEquipment1ChangetButtonClick,
               OnChangeActiveSkillButton, OnRecommendButtonClick, OnMissionStartButtonClick);
}

void MissionTeamSelectScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleOrganization;
  teamFrame->Initialize();
  teamFrame->OnSelectCharacterHandler = {this, &MissionTeamSelectScreen::OnSelectMember};
  teamFrame->OnLongPressCharacterHandler = {this, &MissionTeamSelectScreen::OnLongPressCharacter};
  teamSelectRadioButtons->Initialize();
  teamSelectRadioButtons->OnSelect = {this, &MissionTeamSelectScreen::OnTabTap};
}

void MissionTeamSelectScreen::Show() {
  evaluationFrame->Hide();
  ScreenBase::Show();
  // The panels are moved aside before loading begins, so the team of an earlier visit is not on
  // view until SlideIn brings them to 0.
  playerFrame->GetNode()->SetLocalX(TeamPanelOffset);
  teamFrame->GetNode()->SetLocalX(TeamPanelOffset);
  if (IsGuided()) {
    ui->BlocksRaycasts = false;
    uiTutorial->SetActive(true);
  }
  LoadTeam({this, &MissionTeamSelectScreen::SlideIn});
}

// Goes straight to Display: the panels already stand in place, and SlideIn would add the return
// function a second time.
void MissionTeamSelectScreen::Relaod() { LoadTeam({this, &MissionTeamSelectScreen::Display}); }

void MissionTeamSelectScreen::LoadTeam(Handler<void()> onLoaded) {
  payload = MissionTeamSelectStartService().Start();
  const auto resources = std::make_shared<LoadMissionTeamSelectSceneResourceService>();
  resources->OnCompleteHander = {this, [this, onLoaded = std::move(onLoaded)] {
                                   // Rendering comes first, because SlideIn shows the evaluation
                                   // frame, and that frame's Show goes by what its last
                                   // SetParameter stored.
                                   missionTeamSelectStartPayloadRenderer->Render(*payload);
                                   onLoaded();
                                 }};
  resources->Load(payload);
}

void MissionTeamSelectScreen::SlideIn() {
  evaluationFrame->Show();
  SlidePanelsTo(0, Ease::OutCirc);
  AddReturnFunction({this, &MissionTeamSelectScreen::OnReturnFedeOut});
  Display();
}

// Kills the slide under way, so that two of them never pull at the same panels. Join runs the
// second movement alongside the first, so the whole takes 0.2 seconds and not 0.4. The tween is
// returned for callers that wait for its end.
Tween MissionTeamSelectScreen::SlidePanelsTo(float x, Ease ease) {
  tween.Kill();
  tween = Sequence()
              .Append(Animate(playerFrame).MoveLocalX(x, TeamPanelSlideTime).SetEase(ease))
              .Join(Animate(teamFrame).MoveLocalX(x, TeamPanelSlideTime).SetEase(ease));
  return tween;
}

void MissionTeamSelectScreen::OnReturnFedeOut() {
  // The return starts only when the panels are out of sight; SceneReturn then closes the footer
  // before it goes back a page.
  SlidePanelsTo(-TeamPanelOffset, Ease::Linear).OnComplete([this] { SceneReturn(); });
}

void MissionTeamSelectScreen::Display() {
  // Set numbers count from 1 and tabs from 0: set 3 selects tab 2, and OnSelectSetNumber adds the
  // 1 again. OnTabTap is bypassed because no team is being left, so there is none to save.
  const int index = PlayerRepository::LoggedInPlayer().PartySetNumber - 1;
  teamSelectRadioButtons->Select(index);
  OnSelectSetNumber(index);
  content->SetActive(true);
  ShowSubHeaer();
  TutorialProcess();
}

void MissionTeamSelectScreen::TutorialProcess() {
  if (!IsGuided()) return;
  // EndGuidance switches this node off, and the button moved under it disappears along with it.
  missionStartButton->SetParent(uiTutorial);
  TutorialManager::GetInstance()->RunSceneStart(SceneNameOf<MissionTeamSelectScene>);
}

// Only the selected team is ever sent, so its changes must go before another takes its place.
void MissionTeamSelectScreen::OnTabTap(int index) {
  SaveTeamOnLeaving(SceneNameOf<MissionTeamSelectScene>);
  OnSelectSetNumber(index);
}

void MissionTeamSelectScreen::OnSelectSetNumber(int index) {
  selectMissionTeamPayloadRenderer->Render(*SelectMissionTeamService().Select(index + 1));
  PlayerRepository::LoggedInPlayer().SetPartySetNumber(index + 1);
  AllMaincharacter::UpdatePartyMember();
}

void MissionTeamSelectScreen::ChangeTo(SceneType scene) {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Change(scene);
}

void MissionTeamSelectScreen::OnRecommendButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Add<OrganizationRecommendScene>();
}

void MissionTeamSelectScreen::OnSelectMember(int slotNumber) {
  // Stored before the page changes, as ChangeTo hands over nothing but the scene.
  SelectOrganizationChangeMemberService().Select(slotNumber);
  ChangeTo(SceneNameOf<OrganizationMemberSelectScene>);
}

void MissionTeamSelectScreen::OnLongPressCharacter(int userCharacterId) {
  // An empty slot answers with the sound alone. For a member the sound comes from ChangeTo, so it
  // is not played here as well.
  if (userCharacterId == 0) return SoundPlayManager::PlaySEClickEnter1Button();
  SetDetailCharacterService().Set(userCharacterId);
  // The default mode, stated: what the mission list left pending for its return is not the detail page's.
  ScreenManager::Instance()->SetArgments(CharacterDetailScreenArguments(CharacterDetailMode::Nomal));
  ChangeTo(SceneNameOf<CharacterDetailScene>);
}

void MissionTeamSelectScreen::OnMissionStartButtonClick() {
  // Without a chosen tab the index is negative, and Depart would turn -1 into set number 0.
  if (teamSelectRadioButtons->SelectIndex() < 0) return Log::Error("ラジオボタンが設定されていない");
  missionArea = NotNull(MissionAreaInformationRepository::SelectedArea(), "the selected area");
  const auto mission = MissionInformationRepository().Find(missionArea->MissionId);

  // The tutorial's battle skips both checks. Otherwise room is tested before cost, and a failure
  // there ends the test, so the player sees one popup at most.
  if (IsGuided()) {
    EndGuidance();
  } else if (!HasRoomForMembers() || !CanAffordArea()) {
    return;
  }
  // An area whose mission the store no longer holds departs as a normal one; the server's start still judges it.
  if (mission && mission->Type == MissionType::Event) {
    // The tap ends here for an area paid with a key: the departure follows from the answer to the
    // popup.
    if (missionArea->UseItemCategoryId == GameConstant::ITEM_CATEGORY_ID_MISSION_KEY) return AskToUseKey();
    if (!HasDailyChallengeLeft(*mission)) return;
    // A limit of 0 means the mission has none, so its departure is not marked as a daily
    // challenge.
    return Depart({.DailyChallenge = mission->DailyChallengeLimit != 0});
  }
  Depart({});
}

void MissionTeamSelectScreen::EndGuidance() {
  uiTutorial->SetActive(false);
  TutorialManager::DismissGuidance();
  TutorialManager::GetInstance()->HideUiTutorialMask();
  TutorialManager::GetInstance()->SetUIBlocksRaycasts(true);
}

bool MissionTeamSelectScreen::HasRoomForMembers() {
  // The popup and the answer rest on the same count: with 2 members too many it is 2 and the
  // answer is false, with 0 the start goes on.
  ShowMemberLimitOverPopup();
  return GetCharacterOverCountService().Get() < 1;
}

bool MissionTeamSelectScreen::CanAffordArea() const {
  // The check selects the area anew and reads the outcome, so a positive answer also leaves it
  // selected for the battle. Every other result leads to the action point popup.
  if (SelectMissionAreaService().Select(missionArea->AreaId)->Result == AreaSelectResult::Success) return true;
  ActionPointRecoveryPopup::Open(ActionPointRecoveryPopup::Mode::LackActionPoint);
  return false;
}

bool MissionTeamSelectScreen::HasDailyChallengeLeft(const MissionInformation& mission) {
  if (mission.DailyChallengeLimit == 0) return true;
  // Two counts are taken off the limit, the mission's own and the one kept in EventSortieCount.
  // With a limit of 3, 2 plays and 1 more counted there, 0 are left and the popup opens.
  if (mission.DailyChallengeLimit - mission.DailyPlayCount - *EventSortieCount::dailyPlayCount < 1) {
    AlertPopup::Open(GameString::EventMissionDailyLimitMessage, [] {});
    return false;
  }
  return true;
}

void MissionTeamSelectScreen::AskToUseKey() {
  // Looked up afresh at each tap, so the popup shows the current count, and kept in a field
  // because YesButtonClickComplete needs the id. An item that is not found is treated like a count
  // of 0.
  itemInformation = ItemInformationRepository().FindByItemId(EventKeyItemId);
  if (!itemInformation || itemInformation->Count < 1)
    return AlertPopup::Open(GameString::EventMissionLackKeyMessage, [] {});
  UseKeyPopup::Open(GameString::EventMissionUseKeyConfirmMessage, itemInformation->Count,
                    {this, &MissionTeamSelectScreen::YesButtonClickComplete});
}

// The key is reserved, and taken off the held stack once the server has accepted the start.
void MissionTeamSelectScreen::YesButtonClickComplete() {
  // Relies on the two fields that the start button's tap has filled; the popup opened by
  // AskToUseKey is the only way here.
  Depart({.KeyItemId = itemInformation->ItemId, .KeyAmount = missionArea->UseAmount});
}

void MissionTeamSelectScreen::Depart(const SortieCost& cost) {
  // Reserved before anything of the battle is set going, as the later steps are not given the
  // cost.
  PendingSortieCost::Reserve(cost);
  TapEffect::Instance()->DoTouch(false);
  const int setNumber = teamSelectRadioButtons->SelectIndex() + 1;
  Log::Info("teamSelectRadioButtons.SelectIndex + 1 = {0}", setNumber);
  SelectMissionPartySetService().Select(setNumber);
  // The battle's bundles are checked and downloaded while the curtain closes; what comes of it follows once it has
  // closed, with the progress bar for what is still on its way.
  battleResources = std::make_shared<LoadMissionResourceService>();
  battleResources->OnCompleteHander = [] { ChangeInGameSceneService().Execute(); };
  // The hold must precede the load. Bundles that are already on the device could otherwise
  // complete at once and change the scene under a curtain that is still closing.
  battleResources->Hold();
  battleResources->Load();
  ScreenTransition::Instance()->OnCompleteHandler = {this, &MissionTeamSelectScreen::OnCloseEffectComplete};
  ScreenTransition::Instance()->PlayCloseEffect();
  StartRoutine(PrepareBattlePage());
}

// In the frame after the tap, whose curtain has yet to move, the copy of a battle page built before: the page then
// stands within a frame of the closed curtain. A first build would hold the curtain back, so it is done in the spare
// time between the frames of its closing instead.
Routine MissionTeamSelectScreen::PrepareBattlePage() {
  co_await NextFrame();
  ChangeInGameSceneService::PrepareScene(false);
}

void MissionTeamSelectScreen::OnCloseEffectComplete() {
  SoundManager::GetInstance()->StopBgm(false);
  // The transition is shared by the pages, and a handler left on it would run again when the
  // curtain next closes.
  ScreenTransition::Instance()->OnCompleteHandler.Remove(this, &MissionTeamSelectScreen::OnCloseEffectComplete);
  TipsPopup::Open(TipsPopup::Type::InGame);
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();

  SubSceneManager* scenes = SubSceneManager::Instance();
  // This page is spared, because its own code is still running and it holds the battle's load. It
  // is only reserved for unloading afterwards.
  for (const auto& scene : scenes->GetLoadedScenes()) {
    if (scene && scene->SceneNam() != SceneNameOf<MissionTeamSelectScene>) scenes->UnloadScene(scene);
  }
  scenes->AddReserveUnloadScene<MissionTeamSelectScene>();
  DownloadInGameAssetBundle();
}

// Empties the field and lets the held load finish. The temporary keeps the service alive during
// the call; each call needs a Depart before it, which fills the field.
void MissionTeamSelectScreen::DownloadInGameAssetBundle() { std::exchange(battleResources, nullptr)->Release(); }

}  // namespace Vantle
