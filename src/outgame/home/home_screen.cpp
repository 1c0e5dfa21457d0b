/*
 * Fills the home page and reveals it once its resources are loaded. Show starts the load, its
 * completion runs ShowFooterNoticeIcon, and that ends in Display, which activates the content and
 * either guides a tutorial or starts the character. isFirstTransition separates the first pass,
 * which lifts the masks and trusts the counts at hand, from later ones, which ask for the mandates
 * again.
 */
#include "outgame/home/home_screen.h"

#include <utility>

#include "assets/screens/login_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "core/application/application_setting.h"
#include "core/constants/game_constant.h"
#include "data/wire/endpoints/login_dto.h"
#include "domain/mission/game_over_flag.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "outgame/home/home_character.h"
#include "outgame/home/home_start.h"
#include "outgame/home/user_profile_popup.h"
#include "services/reward/mandate_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/home_notice_popups.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/tips_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/player_name.h"

namespace Vantle {

VANTLE_COMPONENT(HomeScreen)

void HomeScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(homeCharacterContainer, buttons, playerName);
  BIND_ACTIONS(OnProfileButtonClick, OnNewsButtonClick, OnCharacterSwitchingButtonClick);
}

void HomeScreen::Show() {
  ScreenBase::Show();
  playerName->Set();
  LoadAssetBundle();
}

void HomeScreen::ShowFooter() { HomeFooter::Instance()->Open<HomeScene>(); }

void HomeScreen::LoadAssetBundle() {
  const auto service = std::make_shared<HomeSceneLoadResourceService>();
  // Display is reached only through this completion, so the popups, the footer and the character
  // all wait for the load.
  service->OnCompleteHander = {this, &HomeScreen::ShowFooterNoticeIcon};
  service->Load();
}

void HomeScreen::ShowFooterNoticeIcon() {
  // The login has just listed the mandates when the home first shows.
  isFirstTransition ? HomeFooter::Instance()->ShowNoticeCounts() : ShowNoticeCounts();

  // Read once, so that hiding the container and skipping its setup follow the same answer.
  const bool inTutorial = TutorialManager::GetInstance()->IsInProgress();
  homeCharacterContainer->SetActive(!inTutorial);
  if (!inTutorial) SetupHomeCharacter();
  Display();
}

// Training, awakening, forging, reinforcing, scouting and the rest complete mandates on the server, which says so only
// when asked: the footer's count is drawn again from a fresh listing, so that it agrees with the mandate page.
void HomeScreen::ShowNoticeCounts() {
  HomeFooter::Instance()->ShowNoticeCounts();
  // In a tutorial the counts drawn just above stand, and no listing is requested.
  if (TutorialManager::GetInstance()->IsInProgress()) return;
  const auto listing = std::make_shared<GetMandateService>();
  listing->MarksRead = false;
  // The lambda captures nothing of the screen, so a reply that comes after the page has gone
  // touches no dead object. It looks the footer up afresh and does nothing if there is none.
  listing->OnCompleteHandler = [](const std::shared_ptr<MandateListPayload>& /*mandates*/) {
    if (const auto footer = HomeFooter::Instance()) footer->ShowNoticeCounts();
  };
  listing->Get();
}

void HomeScreen::SetupHomeCharacter() { InitializeHomeCharacter(PlayerRepository::LoggedInPlayer().PartySetNumber); }

// Runs twice on a normal first load: from HomeScene::Render with the payload's party set, then
// after the resources have loaded with the logged-in player's. The container is initialized before
// each SetParty.
void HomeScreen::InitializeHomeCharacter(int partySetNumber) {
  homeCharacterContainer->Initialize();
  homeCharacterContainer->SetParty(partySetNumber);
}

void HomeScreen::Display() {
  if (GameOverFlag::Take()) ReChallengePopup::Open();
  FriendPointMessageService().Confirmation();
  // Reads and clears the flag in one step. On the first load ShowFooterNoticeIcon still sees true
  // and only draws the counts, then this block lifts the masks; on the second load both see false,
  // so a fresh listing is requested and the masks are left alone.
  if (std::exchange(isFirstTransition, false)) {
    TipsPopup::GetInstance()->Hide();
    UIMaskManager::GetInstance()->HideAll();
    UIMaskManager::GetInstance()->UIFadeMask->FadeOutBlack({}, UIMaskManager::FADE_OUT_ITME_HOME);
  }
  content->SetActive(true);
  ShowFooter();
  // The tutorial path returns before StartShowCharacter, as ShowFooterNoticeIcon has left the
  // container inactive and without a party.
  if (TutorialManager::GetInstance()->IsInProgress()) return GuideTutorial();
  homeCharacterContainer->StartShowCharacter();
}

void HomeScreen::GuideTutorial() {
  const auto tutorial = TutorialManager::GetInstance();
  tutorial->RunSceneStart(SceneNameOf<HomeScene>);
  tutorial->SetUIBlocksRaycasts(false);
  UIMaskManager::GetInstance()->UIFrontMask->Hide();

  // The step for playing lights the mission button, the steps for equipment and party light the
  // team button. With any other current tutorial both buttons are left as they are.
  for (const int id : {GameConstant::MASTER_TUTORIAL_ID_PLAY_INGAME, GameConstant::MASTER_TUTORIAL_ID_CREATE_EQUIPMENT,
                       GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY}) {
    if (!tutorial->IsCurrentTutorial(id)) continue;
    if (id == GameConstant::MASTER_TUTORIAL_ID_PLAY_INGAME) {
      tutorial->TutorialMissionLargeButtonSetActive(true);
    } else {
      tutorial->TutorialTeamButtonSetActive(true);
    }
  }
}

void HomeScreen::OnProfileButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  UserProfilePopup::Open();
}

void HomeScreen::OnNewsButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().noticeSiteUrl);
}

void HomeScreen::OnCharacterSwitchingButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  homeCharacterContainer->SwitchCharacter();
}

}  // namespace Vantle
