/*
 * Takes the battle screen from the opening curtain to the first turn, and out again to the result
 * page, home or the shop. Each step ends by handing a callback to a curtain, renderer or effect,
 * and that callback starts the next one. A story or the shop breaks this chain: the method that
 * opens it returns, and OnFront picks the battle up again from mStatus. The status therefore has
 * to be right before another scene is opened.
 */
#include "battle/screen/in_game_screen.h"
#include "battle/rules/board/board_moves.h"

#include <array>

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/flow/turn/board_services.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/status/in_game_configuration.h"
#include "battle/view/effects/equipment_passive_skill_information_effect.h"
#include "battle/view/effects/telop_effects.h"
#include "battle/view/field/field.h"
#include "battle/view/hud/active_skill_navigation.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/drop_item_object.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/hud/in_game_navigation.h"
#include "battle/view/hud/root_navigation.h"
#include "battle/view/hud/windows/in_game_continue_window.h"
#include "battle/view/hud/windows/in_game_enemy_infomation.h"
#include "battle/view/hud/windows/in_game_menu_window.h"
#include "battle/view/hud/windows/in_player_skill_infomation.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/input/enemy_input_board.h"
#include "battle/view/renderers/board/block_fall_renderers.h"
#include "battle/view/renderers/continuations.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas_group.h"
#include "engine/window/window.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"

namespace Vantle {
namespace {

// By resolution index. The first is not a limit: it stands for all the pixels that the window has.
constexpr std::array<Window::Resolution, 3> RenderTextureSize{{{720, 1280}, {540, 960}, {360, 640}}};

// An offer stands from the moment it is to be confirmed until the player joins; after that, the
// wave is simply being played.
bool IsEmergencyWaveOnOffer(const InGameStatus& status) {
  return status.ConfirmEmergencyWave && !status.JoinEmergencyWave;
}

bool SkipsStories() { return InGameConfigurationRepository().Configuration()->IsSkipStory; }

void HideOutGameBackground() {
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::None);
  BackgroundImage::Instance()->Hide();
}

}  // namespace

VANTLE_COMPONENT(InGameScreen)

void InGameScreen::Bind(Binder& bind) {
  BattleConductor::Bind(bind);
  BIND_FIELDS(eUIFrontCanvasGroup);
  BIND_PEERS(payloadRendererContainer, eHeader, eFooter, eField, eInGameMenuWindow, eInGameContinueWindow,
             eBlockInputBoard, eEnemyInputBoard, eHitpointGauges, eInGameEnamyInfomation, eInGamePlayerSkillInformation,
             eDropItemObjectContainer, eCBallTimerBoard, eActiveSkillNavigation, eRootNavigation, eMissionStartEffect,
             eMissionCompleteEffect, eMissionFailedEffect, eMmergencyWaveEffect,
             eEquipmentPassiveSkillInformationEffect);
  BIND_ACTIONS(OnMenuButtonClick, OnAutoButtonClick, OnReturnButtonClick, onSelectMemberIcon);
}

// The names come from the list of statuses by macro, and the value of a status is its index there.
// A value beyond the list makes at() throw.
const char* InGameScreen::NameOf(Status status) {
#define VANTLE_STATUS_NAME(name) #name,
  static constexpr std::array Names{VANTLE_BATTLE_STATUSES(VANTLE_STATUS_NAME)};
#undef VANTLE_STATUS_NAME
  return Names.at(static_cast<std::size_t>(status));
}

void InGameScreen::Initialize() {
  // OnFront relies on this status to tell a return from the start story from other returns.
  mStatus = Status::Initialize;
  ClaimFailures();
  content->SetLocalPosition({});
  Hide();
  ListenToBoards();
  eInGameEnamyInfomation->Initilaize();
  eInGamePlayerSkillInformation->Initilaize();
  ListenToFooter();
  eHeader->SetAcquiredItems();
  eField->Initialize();
  eDropItemObjectContainer->Initilaize();
  mReserveActiveSkillList.clear();
}

void InGameScreen::ListenToBoards() {
  eBlockInputBoard->Initialize();
  eBlockInputBoard->OnBlockSelectHandler.Add(this, &InGameScreen::onBlockSelect);
  eBlockInputBoard->OnBlockDeselectHandler.Add(this, &InGameScreen::onBlockDeselect);
  eBlockInputBoard->OnClearSelectHandler.Add(this, &InGameScreen::onClearSelectBlock);
  eBlockInputBoard->OnRouteSelectHandler.Add(this, &InGameScreen::onRouteSelect);
  eEnemyInputBoard->Initialize();
  eEnemyInputBoard->OnEnemySelectHandler.Add(this, &InGameScreen::onSelectEnemy);
  eEnemyInputBoard->OnNpcSelectHandler.Add(this, &InGameScreen::onSelectNpc);
}

void InGameScreen::ListenToFooter() {
  eFooter->Initialize();
  eFooter->OnFlickPlayerActiveSkillHandler.Add(this, &InGameScreen::onPlayerActiveSkillButton);
  eFooter->OnFlickPlayerEquipmentSkillHandler.Add(this, &InGameScreen::onEquipmentActiveSkillButton);
  eFooter->OnPointDownPlayerHandler.Add(this, &InGameScreen::onPlayerActiveSkillInformationOpen);
  eFooter->OnPointUpPlayerHandler.Add(this, &InGameScreen::onPlayerActiveSkillInformationClose);
  eFooter->OnFlickMemberHandler.Add(this, &InGameScreen::onMemberActiveSkillButton);
  eFooter->OnPointDownMemberHandler.Add(this, &InGameScreen::onMemberActiveSkillInformationOpen);
  eFooter->OnPointUpMemberHandler.Add(this, &InGameScreen::onMemberActiveSkillInformationClose);
}

void InGameScreen::Show() {
  BattleConductor::Show();
  HideOutGameBackground();
  // The field is hidden before the curtain opens, so that it isn't seen ahead of the start story.
  SetVisibleField(!isShowStartStory());
  StartRoutine(OpenScreenTransition({this, &InGameScreen::OnOpenScreenTransitionComplete}));
  Display();
}

void InGameScreen::SetVisibleField(bool flag) {
  if (flag) {
    eField->Show();
    eHitpointGauges->AllShow();
  } else {
    eField->Hide();
    eHitpointGauges->AllHide();
  }
}

// The curtain has a single completion slot, which is assigned and not added to: opening and
// closing replace each other's callback. It is set before the effect plays, so that its end is not
// missed.
Routine InGameScreen::OpenScreenTransition(Handler<> callback) {
  co_await NextFrame();
  ScreenTransition::Instance()->OnCompleteHandler = std::move(callback);
  ScreenTransition::Instance()->PlayOpenEffect();
}

Routine InGameScreen::CloseScreenTransition(Handler<> callback) {
  co_await NextFrame();
  ScreenTransition::Instance()->OnCompleteHandler = std::move(callback);
  ScreenTransition::Instance()->PlayCloseEffect();
}

void InGameScreen::OnOpenScreenTransitionComplete() {
  // The curtain is shared with other pages, and a callback left on it could run this step again at
  // the end of a later transition.
  ScreenTransition::Instance()->OnCompleteHandler.Clear();
  const auto status = CurrentBattle(Session().Battle).Status;
  // Only a resumed battle can be over already, or wait for an answer.
  if (!status->Failed && !status->Completed && !IsEmergencyWaveOnOffer(*status)) {
    PlayBGM(status->JoinEmergencyWave ? InGameSound::BGM_EMERGENCY_WAVE : InGameSound::BGM_NORMAL);
    // When a story starts, the opening stops here, and OnFront places the blocks once it is over.
    // When playStory returns false, the opening goes on below.
    if (isShowStartStory() && playStory(mPayload->MissionArea->StartStoryId, false)) return;
  }
  // Show hid the field for a start story, which the checkpoint of a battle lost, won or offering the emergency wave
  // within its first turn does not play; with no story to come back from, nothing else would show the field again.
  SetVisibleField(true);
  startInitialPlacementBlock({this, &InGameScreen::onMissionStartInitialPlacementBlockComplete});
}

void InGameScreen::startInitialPlacementBlock(Handler<> callback) {
  const auto renderer = RendererFor<InitialPlacementBlockPayloadRenderer>();
  renderer->OnCompleteHandler = std::move(callback);
  renderer->Render(BoardMoves::InitialPlacement(Session().Battle));
}

// A resumed battle may have been saved after its outcome was settled. It then goes straight to the
// failure, the ending or the emergency wave offer, without announcing the mission start.
void InGameScreen::onMissionStartInitialPlacementBlockComplete() {
  if (mPayload->Resume) {
    const auto status = CurrentBattle(Session().Battle).Status;
    if (status->Failed) return FailedMission();
    if (status->Completed) return CompleteMission();
    if (IsEmergencyWaveOnOffer(*status)) return StartConfirmEmergencyWave();
  }
  PlayTelop(*eMissionStartEffect, &InGameScreen::onStartEffectComplete);
}

void InGameScreen::PlayTelop(InGameTelopEffectBase& telop, Step then) {
  OnNext(telop.OnCompleteHandler, {this, then});
  telop.Play();
}

// A boss in the first field gets its own announcement, which replaces both the wave 1 navigation
// and the passive skill display here.
void InGameScreen::onStartEffectComplete() {
  const CurrentBattle battle(Session().Battle);
  if (battle.Field->ExistBossEnemy()) return StartBossEffect();
  if (battle.Status->WaveNumber() == 1) InGameNavigation::Request(NavigationTimingType::Wave1Start);
  playEquipmentPassiveSkillInformationEffect();
}

void InGameScreen::playEquipmentPassiveSkillInformationEffect() {
  // exchange returns the former value: the first call gets false and plays the effect, and while
  // the flag stays set, later calls get true and go straight to the turn.
  if (std::exchange(mIsShowPassiveSkill, true)) return TurnStart();
  eEquipmentPassiveSkillInformationEffect->OnCompleteHandler = {this,
                                                                &InGameScreen::onPassiveSkillInformationEffectComplete};
  eEquipmentPassiveSkillInformationEffect->Play(CurrentBattle(Session().Battle).Player->EquipmentPassiveSkills);
}

// Asked once when the screen is shown and again when the curtain is open. Wave 1, turn 1 with a
// story id of 12 gives true unless stories are skipped; a battle resumed at wave 1, turn 3 gives
// false.
bool InGameScreen::isShowStartStory() const {
  const auto status = CurrentBattle(Session().Battle).Status;
  return status->WaveNumber() == 1 && status->TurnCount == 1 && mPayload->MissionArea->StartStoryId > 0 &&
         !SkipsStories();
}

// True means that the story has taken over and the caller must stop. False means that there is no
// story, or that stories are skipped, and nothing has been changed.
bool InGameScreen::playStory(int storyId, bool isResultStory) {
  if (storyId < 1 || SkipsStories()) return false;
  SetVisibleField(false);
  ShowFrontUi(false);
  changeStoryScene(storyId, isResultStory);
  return true;
}

void InGameScreen::changeStoryScene(int storyId, bool isResultStory) {
  ScreenManager::Instance()->SetArgments(StoryScreenArguments(storyId, isResultStory));
  SubSceneManager::Instance()->Add<StoryScene>();
}

void InGameScreen::ShowFrontUi(bool flag) {
  eUIFrontCanvasGroup->Alpha = flag ? 1 : 0;
  // Alpha only hides the controls; without this, they would still take touches while invisible.
  eUIFrontCanvasGroup->BlocksRaycasts = flag;
}

void InGameScreen::OnFront() {
  Resources::UnloadUnused();
  ShowFrontUi(true);
  // The status still names the phase that was left. The opening places the blocks, a won mission
  // goes on to its result, a failed one returns to the continue window, and a boss announcement
  // moves on to the fight. In any other phase, only the front controls are restored.
  switch (mStatus) {
    case Status::Initialize:
      SetVisibleField(true);
      return startInitialPlacementBlock({this, &InGameScreen::onMissionStartInitialPlacementBlockComplete});
    case Status::CompleteMission: SetVisibleField(true); return onCompleteChangeResultEffect();
    case Status::FailedMission: return ReturnFromShop();
    case Status::BossEffect: SetVisibleField(true); return BeginBossFight();
    default: return;
  }
}

// Undoes what ChangeShopScene and the shop left on the page, then hands over to the continue
// window, where the player left off.
void InGameScreen::ReturnFromShop() {
  HideOutGameBackground();
  CommonHeader::GetInstance()->Hide();
  CommonHeader::GetInstance()->SetEnabledButtonAll(true);
  HomeFooter::Instance()->Hide();
  SubSceneManager::Instance()->UnloadScene<DiamondShopScene>();
  SetVisibleField(true);
  eInGameContinueWindow->BackFromShop();
}

// The flag is ignored, so a route being drawn is dropped on pausing and on coming back alike.
void InGameScreen::OnApplicationPause(bool /*pauseStatus*/) {
  // After retiring, the scene outlives its battle for a moment.
  if (mStatus == Status::PlayerInputWait && InGameStatusRepository(Session().Battle).Status()) DropRoute();
}

void InGameScreen::PlayBGM(const std::string& bgmName) {
  // Remembered so that PlayBGM without a name can bring back the same track later. A track that is
  // already playing is not restarted.
  mBgmName = bgmName;
  PlayBGM();
}

void InGameScreen::PlayBGM() {
  const auto sound = SoundManager::GetInstance();
  if (!sound->IsPlayingBgm(mBgmName)) sound->PlayInGameBgm(mBgmName, true);
}

BattleSession& InGameScreen::Session() const { return InputSessionOf(*this); }

void InGameScreen::SetResolution(int index) {
  // The index starts at -1, so the first call applies even index 0; after that, repeating an index
  // does nothing.
  if (std::exchange(mResolutionIndex, index) != index) ApplyResolution();
}

void InGameScreen::ApplyResolution() const {
  // Index 1 limits the window to 540 by 960 and index 2 to 360 by 640. Index 0, the initial -1 and
  // anything past the table lift the limit.
  const bool isReduced = mResolutionIndex > 0 && mResolutionIndex < std::ssize(RenderTextureSize);
  Window::LimitResolution(isReduced ? std::optional(RenderTextureSize.at(mResolutionIndex)) : std::nullopt);
}

// The limit belongs to the window and not to this screen, so it would otherwise stay on the pages
// that follow. OnEnable applies it again.
void InGameScreen::OnDisable() { Window::LimitResolution(std::nullopt); }

void InGameScreen::changeResultScene() {
  StartRoutine(CloseScreenTransition({this, &InGameScreen::onCompleteChangeResultEffect}));
}

// Runs when the curtain has closed, or directly from OnFront after a story.
void InGameScreen::onCompleteChangeResultEffect() {
  LeaveBattle();
  BackgroundImage::Instance()->Show();
  ScreenTransition::Instance()->OnCompleteHandler.Clear();
  ResultScreenArguments arguments;
  // Shares ownership of the session, so that the result page can still read the battle after this
  // scene has let go of it.
  arguments.Session = SharedInputSessionOf(*this);
  ScreenManager::Instance()->SetArgments(std::move(arguments));
  SubSceneManager::Instance()->Change<ResultScene>();
}

void InGameScreen::GameOver() {
  LeaveBattle();
  BackgroundImage::Instance()->Show();
  // Both scenes are marked for unloading before the change to home, which happens only in the
  // footer's callback.
  SubSceneManager::Instance()->AddReserveUnloadScene<InGameScene>();
  SubSceneManager::Instance()->AddReserveUnloadScene<StoryScene>();
  HomeFooter::Instance()->Close<HomeScene>([] { SubSceneManager::Instance()->Change<HomeScene>(); }, false);
}

// The battle scene stays underneath. The way back is OnFront, which calls ReturnFromShop only
// while the status is FailedMission.
void InGameScreen::ChangeShopScene() {
  BackgroundImage::Instance()->Show();
  SetVisibleField(false);
  ShowFrontUi(false);  // The skill buttons would show through the shop.
  eInGameContinueWindow->Hide();
  const auto openShop = [] {
    // The arguments are set before the scene is added, and name the battle scene as the one the
    // shop was opened from.
    ScreenManager::Instance()->SetArgments(DiamondShopArguments(SceneNameOf<InGameScene>));
    SubSceneManager::Instance()->Add<DiamondShopScene>();
  };
  HomeFooter::Instance()->Close<DiamondShopScene>(openShop, true);
}

}  // namespace Vantle
