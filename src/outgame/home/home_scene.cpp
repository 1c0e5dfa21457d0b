/*
 * Brings up the home page and decides what the player meets first: a tutorial step, the character
 * selection, the login bonus or the page itself. Begin leads through Initialize to the start
 * service, whose result is kept in payload and then branched on in OnHomeStartComplete. Render and
 * ChangeToCharacterSelect each take payload out of the member when they draw it. Touches on the
 * page go through uiCanvasGroup, which the tutorial paths close and RestoreInput opens again.
 */
#include "outgame/home/home_scene.h"

#include <utility>

#include "assets/sound/sound_management_parameter.h"
#include "assets/sound/sound_manager.h"
#include "core/constants/game_constant.h"
#include "data/wire/common_dto.h"
#include "domain/player/home_start_payload.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "outgame/home/home_screen.h"
#include "outgame/home/home_start.h"
#include "outgame/home/open_closed_curtain.h"
#include "outgame/home/un_lock_notice.h"
#include "outgame/home/user_profile_popup.h"
#include "tutorial/tutorial_manager.h"
#include "ui/banners/banner_ticker.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/widgets/tap_effect.h"

namespace Vantle {

namespace {

// Both PrepareToShow and OnFront come through here, so header, footer and background are set again
// whether the page is newly shown or returned to.
void ShowHomeSurroundings() {
  SubSceneManager::Instance()->UnloadReservedScenes();
  const auto header = CommonHeader::GetInstance();
  header->Show();
  header->HideSubHeader();
  header->ShowBannerWindow();
  HomeFooter::Instance()->Show();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Home);
}

}  // namespace

VANTLE_COMPONENT(HomeScene)

void HomeScene::Bind(Binder& bind) {
  SubSceneBase::Bind(bind);
  BIND_FIELDS(homeStartPayloadRenderer, userProfilePopup, unLockNotice, subHeaderHome, ui, uiCanvasGroup);
}

void HomeScene::Begin() {
  // The mask goes up before Initialize, because the start service completes inside that call and
  // may already render the page.
  UIMaskManager::GetInstance()->UISubFrontMask->ShowBlack();
  Initialize();
}

void HomeScene::Initialize() {
  SubSceneBase::Initialize();
  subHeaderHome->Initialize();
  const auto sounds = SoundManager::GetInstance();
  sounds->ClearBgm(SoundData::Type::Title);
  sounds->ClearSe(SoundData::Type::Title);
  sounds->ClearVoice(SoundData::Type::Title);
  OpenClosedCurtain();

  HomeStartService service;
  // The handler has to be set before Start, which calls it before returning. That is also why the
  // service can be a local variable.
  service.OnComplete = {this, &HomeScene::OnHomeStartComplete};
  service.Start();
}

void HomeScene::OnHomeStartComplete(std::shared_ptr<HomeStartPayload> started) {
  payload = std::move(started);
  const auto tutorial = TutorialManager::GetInstance()->UserTutorial();
  // With no current tutorial the switch reads 0 instead of following a null pointer.
  switch (tutorial ? tutorial->tutorialId : 0) {
    case GameConstant::MASTER_TUTORIAL_ID_PLAY_INGAME:
    case GameConstant::MASTER_TUTORIAL_ID_CREATE_EQUIPMENT:
    case GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY: return StartTutorial(tutorial->tutorialId);
    case GameConstant::MASTER_TUTORIAL_ID_CHARACTER_SELECT: return ChangeToCharacterSelect();
    default: return Render();
  }
}

void HomeScene::StartTutorial(int tutorialId) {
  const auto tutorial = TutorialManager::GetInstance();
  tutorial->ShowUiTutorialMask();
  // Touches stay off from here through the request. RestoreInput leaves them off for as long as a
  // tutorial is in progress.
  uiCanvasGroup->BlocksRaycasts = false;
  tutorial->LoadScriptData(tutorialId);
  tutorial->OntRequestCompleteHandler = {this, &HomeScene::onTutorialStartRequestComplete};
  tutorial->StartRequest(TutorialManager::HoldStartReply(tutorialId));
}

void HomeScene::ChangeToCharacterSelect() {
  constexpr float FadeTime = 0.3f;
  uiCanvasGroup->BlocksRaycasts = false;
  TutorialManager::GetInstance()->SetUIBlocksRaycasts(false);
  UIMaskManager::GetInstance()->UIFadeMask->FadeInBlack(
      FadeTime, [] { UIMaskManager::GetInstance()->UISubFrontMask->ShowBlack(); });
  // The member is emptied at once, while the temporary pointer keeps the payload alive until this
  // statement ends.
  homeStartPayloadRenderer->Render(*std::exchange(payload, nullptr));
  CommonHeader::GetInstance()->Show();
  SubSceneManager::Instance()->Change<TutorialCharacterSelectScene>();
}

void HomeScene::onTutorialStartRequestComplete(const std::shared_ptr<CommonResponseDto>& response) {
  const auto reply = TutorialManager::GetInstance()->AcceptStartReply(response);
  // Without an accepted reply nothing is drawn, and payload stays in the member.
  if (!reply) return;
  Render();
}

void HomeScene::Render() {
  // Taking the payload out means one start is rendered once; a second call without a new start
  // finds null here.
  const auto started = NotNull(std::exchange(payload, nullptr), "the home's start payload");
  Screen<HomeScreen>()->InitializeHomeCharacter(started->Player->PartySetNumber);
  homeStartPayloadRenderer->Render(*started);
  // Leaves before the surroundings are shown and touches are restored. Show goes through those
  // same steps when the page is shown later.
  if (started->LoginBonusReceived) return SubSceneManager::Instance()->Change<LoginBonusScene>();
  PrepareToShow();
  screen->Show();
  RestoreInput();
}

void HomeScene::Show() {
  PrepareToShow();
  SubSceneBase::Show();
  RestoreInput();
}

void HomeScene::PrepareToShow() {
  ShowHomeSurroundings();
  TapEffect::Instance()->DoTouch(true);
  unLockNotice->Show();
  // The notice of a new function slides into the ticker's row, so the ticker waits until it has been seen.
  unLockNotice->IsActive() ? subHeaderHome->Hide() : subHeaderHome->Show();
}

void HomeScene::RestoreInput() {
  // Only ever switches touches on. During a tutorial the group keeps the state that StartTutorial
  // gave it.
  if (!TutorialManager::GetInstance()->IsInProgress()) uiCanvasGroup->BlocksRaycasts = true;
}

void HomeScene::OnFront() {
  ShowHomeSurroundings();
  HomeFooter::Instance()->Open<HomeScene>();
  SubSceneBase::OnFront();
  Screen<HomeScreen>()->ShowNoticeCounts();  // The page left may have changed them.
}

void HomeScene::Reload() { userProfilePopup->Reload(); }

}  // namespace Vantle
