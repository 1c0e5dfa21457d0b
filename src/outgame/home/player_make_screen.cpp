/*
 * Leads a new player through policy, sex and name, saves the profile and moves on to the home
 * page. status names the current step, and ShowByStatus opens its panel. The server is asked three
 * times, in order: the tutorial start must be accepted before the sex is chosen, the profile must
 * be saved before the tutorial is cleared, and the clearing must be accepted before the scene
 * changes.
 */
#include "outgame/home/player_make_screen.h"

#include "base/log.h"
#include "core/texts/messages.h"
#include "data/wire/common_dto.h"
#include "data/wire/result_code.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "net/requests/player_requests.h"
#include "outgame/home/player_make_panels.h"
#include "services/login/login_service.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/tips_popup.h"
#include "ui/transitions/title_or_retry.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerMakeScene)
VANTLE_COMPONENT(PlayerMakeScreen)

void PlayerMakeScene::Initialize() {
  SubSceneBase::Initialize();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Decree);
  screen->Show();
}

void PlayerMakeScene::OnFront() {
  SubSceneBase::OnFront();
  CommonHeader::GetInstance()->HideSubHeader();
  // Called for its effect of hiding the footer, as this screen's ShowFooter does the opposite of
  // its name.
  screen->ShowFooter();
}

void PlayerMakeScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(agreeUserPolicy, selectSex, inputPlayerName);
}

void PlayerMakeScreen::Initialize() {
  // The panels are set up with touches off before the handlers are attached; the first one accepts
  // touches only after Show.
  agreeUserPolicy->Initialize();
  selectSex->Initialize();
  inputPlayerName->Initialize();
  agreeUserPolicy->OnAgreeHandler = {this, &PlayerMakeScreen::OnAgree};
  selectSex->OnDecideHandler = {this, &PlayerMakeScreen::OnDecideSex};
  inputPlayerName->OnDecideHandler = {this, &PlayerMakeScreen::OnDecideName};
  inputPlayerName->OnBackHandler = {this, &PlayerMakeScreen::OnBackFromName};
}

void PlayerMakeScreen::Show() {
  ScreenBase::Show();
  content->SetLocalPosition({0, 0, 0});
  UIMaskManager::GetInstance()->HideAll();
  TipsPopup::GetInstance()->Hide();
  // Goes by status and not from the beginning, so a screen shown again continues at the step it
  // had reached.
  ShowByStatus();
}

void PlayerMakeScreen::ShowFooter() { HomeFooter::Instance()->Hide(); }

void PlayerMakeScreen::ShowByStatus() {
  switch (status) {
    case Status::UserPolicy: return agreeUserPolicy->Show(true);
    case Status::SelectSex: return selectSex->Show(true);
    case Status::InputName: return inputPlayerName->Show(selectedSex, true);
    case Status::Comlete: return;
  }
}

void PlayerMakeScreen::Advance(Status next) {
  // Must precede ShowByStatus, which chooses the panel from it.
  status = next;
  ShowByStatus();
}

void PlayerMakeScreen::OnAgree() {
  agreeUserPolicy->Hide(true);
  // The manager has a single handler slot, which HomeScene also uses, so it is set again before
  // each request whose reply is wanted here.
  TutorialManager::GetInstance()->OntRequestCompleteHandler = {this, &PlayerMakeScreen::OnTutorialStartComplete};
  TutorialManager::GetInstance()->StartRequest();
}

void PlayerMakeScreen::OnTutorialStartComplete(const std::shared_ptr<CommonResponseDto>& response) {
  // If the reply is not accepted, the status stays at the policy step and no further panel opens.
  if (TutorialManager::GetInstance()->AcceptStartReply(response)) Advance(Status::SelectSex);
}

void PlayerMakeScreen::OnDecideSex(int sex) {
  selectSex->Hide(true);
  // Stored before Advance, because the name panel picks its picture by this value as it is shown.
  selectedSex = sex;
  Advance(Status::InputName);
}

void PlayerMakeScreen::OnBackFromName() {
  inputPlayerName->Hide(true);
  Advance(Status::SelectSex);
}

void PlayerMakeScreen::OnDecideName(const std::string& name) {
  // Kept in the screen so that SaveProfile can build the request again after a new login without
  // asking the panel.
  playerName = name;
  SaveProfile();
}

void PlayerMakeScreen::SaveProfile() {
  // Held as a member because OnSaveError reads its reply and the retry sends the same object
  // again.
  saveProfileRequest = std::make_shared<SaveProfileRequest>();
  saveProfileRequest->OnSuccess({this, &PlayerMakeScreen::TakeInProfile}, {this, &PlayerMakeScreen::OnSaveSuccess});
  saveProfileRequest->OnErrorHandler = {this, &PlayerMakeScreen::OnSaveError};
  // The comment is sent back as it stands; only name and sex come from this flow.
  saveProfileRequest->Send(playerName, PlayerRepository::LoggedInPlayer().Comment, selectedSex);
}

void PlayerMakeScreen::TakeInProfile() const {
  Player& player = PlayerRepository::LoggedInPlayer();
  // Brings the local player into line with what was sent, passing the present comment and support
  // character through unchanged.
  player.SetProfile(playerName, player.Comment, player.SupportUserCharacterId);
  player.SetSex(selectedSex);
}

void PlayerMakeScreen::OnSaveSuccess() {
  inputPlayerName->Hide(false);
  // With this status ShowByStatus opens nothing, so showing the screen again while the clearing is
  // under way does not bring a panel back.
  status = Status::Comlete;
  TutorialManager::GetInstance()->OntRequestCompleteHandler = {this, &PlayerMakeScreen::OnTutorialClearComplete};
  TutorialManager::GetInstance()->ClearRequest();
}

// The request keeps its handlers, so that a retry carries on from here whichever popup offers it.
bool PlayerMakeScreen::OnSaveError() {
  const int resultCode = saveProfileRequest->ResponseDto->resultCode;
  // Stopped before the branches, so the loading animation is not left running over whichever popup
  // opens.
  LoadingAnimationManager::Instance()->ForceStopLoadingAnimation();
  if (resultCode == ResultCode::NAME_IS_NG_WORD) {
    // The name panel is hidden only after a successful save, so it is still there for another name
    // once the popup is closed.
    NGWordPopup::Open(GameString::NgWordErrorMessage);
  } else if (resultCode == ResultCode::SESSION_EXPIRATION) {
    const auto login = std::make_shared<LoginService>();
    // After the new login a whole new request is built from the kept name and sex, whereas the
    // popup below resends the existing one.
    login->OnSuccessHandler = {this, &PlayerMakeScreen::SaveProfile};
    login->ReLogin();
  } else if (AsksAgain(*saveProfileRequest->ResponseDto)) {
    AskTitleOrRetry(*saveProfileRequest->ResponseDto, {this, [this] { saveProfileRequest->Retry(); }});
  } else {
    Log::Warning("未対応 ResultCode:{0}", resultCode);
    // False tells the request that the error was not dealt with here; each branch above ends in
    // true.
    return false;
  }
  return true;
}

void PlayerMakeScreen::OnTutorialClearComplete(const std::shared_ptr<CommonResponseDto>& response) {
  if (TutorialManager::GetInstance()->AcceptClearReply(response)) SubSceneManager::Instance()->Change<HomeScene>();
}

}  // namespace Vantle
