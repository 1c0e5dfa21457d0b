/*
 * Runs the title page, from its fade-in to the scene that follows it. A tap fades to black, opens
 * the tips and starts the login; then comes the question of a suspended battle. Without one to
 * resume, the player goes to the home or the player-making scene; otherwise the transition closes,
 * the mission's resources load and the battle scene opens. Each step starts the next from its
 * completion callback, so their order lies in the handlers. The other buttons lead to side paths
 * that stay on this page, such as the take-over, which passes through an agreement and an input
 * popup.
 */
#include "outgame/title/title_screen.h"

#include "assets/download/asset_bundle_download_manager.h"
#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "battle/flow/checkpoint/confirm_resume_in_game_service.h"
#include "battle/flow/resources/mission_resource_services.h"
#include "battle/flow/start/in_game_start_service.h"
#include "core/anim/tween_utility.h"
#include "core/constants/game_constant.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/texts/backup.h"
#include "core/texts/messages.h"
#include "core/texts/start.h"
#include "domain/backup/backup_payloads.h"
#include "engine/layout/binder.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "outgame/backup/social_services.h"
#include "outgame/home/open_closed_curtain.h"
#include "outgame/title/take_over.h"
#include "outgame/title/title_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/limit_popups.h"
#include "ui/popups/tips_manager.h"
#include "ui/popups/tips_popup.h"

namespace Vantle {

namespace {

// These stay open during their request, and a failure of that request can end here.
void CloseExpansionPopups() {
  MemberLimitOverPopup::GetInstance()->AlphaZeroHide();
  MemberLimitExpandPopup::GetInstance()->AlphaZeroHide();
  EquipmentLimitExpandPopup::GetInstance()->AlphaZeroHide();
}

}  // namespace

VANTLE_COMPONENT(TitleScene)
VANTLE_COMPONENT(PushStart)
VANTLE_COMPONENT(TitleScreen)

void TitleScene::Initialize() {
  SubSceneBase::Initialize();
  SubSceneManager::Instance()->AddReserveUnloadScene(this);
  // The title can be entered from anywhere after an error, so the curtain, popups and tutorial
  // layer that the last page left are put right before the screen is shown.
  OpenClosedCurtain();
  CloseExpansionPopups();
  TutorialManager::GetInstance()->ResetLayer();
  SoundManager::GetInstance()->LoadAppInclusionSounds();
  screen->Show();
}

void PushStart::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(label);
}

void PushStart::Show() {
  SetActive(true);
  // Show can run more than once; without this an earlier blink would go on driving the same label
  // beside the new one.
  blink.Kill();
  // Twelve times a second, like the sparkles beside it: the frames in between draw nothing new.
  blink = TweenUtility::Blink(label, -1).SetRate(12);
}

void TitleScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(bakcground, bakcgroundFrame, pushStart, takeOverResultPayloadRenderer, clientBuildVersion, inquireButton);
  BIND_ACTIONS(OnScreenClick, OnClickDataLinkageButton, OnTakeOverButtonClick, OnClickClearCachingButton,
               OnClickInquireButton);
}

void TitleScreen::Initialize() {
  clientBuildVersion->Text = GameConstant::CLIENT_BUILD_VERSION;
  // Nothing here turns the button off, so when the service says no it keeps the state the layout
  // gave it.
  if (InquireService::IsShow()) inquireButton->SetActive(true);
}

void TitleScreen::Show() {
  ScreenBase::Show();
  pushStart->Show();
  // Comes before the fade starts, so that hiding the masks cannot cut it short.
  UIMaskManager::GetInstance()->HideAll();
  UIMaskManager::GetInstance()->UIFadeMask->FadeOutBlack({}, UIMaskManager::FADE_OUT_ITME_TITLE);
  // The page looks ready long before the fade ends, and a tap meanwhile must not be lost.
  UIMaskManager::GetInstance()->UIFadeMask->LetTouchesThrough();
  TitleCallService().Play();
}

void TitleScreen::OnScreenClick() {
  constexpr int TitleTipsId = 1;
  SoundPlayManager::PlaySEClickEnter1Button();
  // Returns before anything on the page is changed: the label still blinks and the background
  // still takes taps, so a player who declines every offer can tap again.
  if (!LocalStorage::LoadFromFile<UserLocalData>()) return OfferTakeOver();
  // Hiding only deactivates the label, so its tween is stopped separately.
  pushStart->Dispose();
  pushStart->Hide();
  // From here on a second tap must not reach this method, or the fade and the login behind it
  // would be started twice.
  bakcground->RaycastTarget = bakcgroundFrame->RaycastTarget = false;
  TipsManager::GetInstance()->LoadScriptData(TitleTipsId);
  // The login waits for the end of the fade: OnFadeIn starts it.
  UIMaskManager::GetInstance()->UIFadeMask->FadeInBlack({this, &TitleScreen::OnFadeIn},
                                                        UIMaskManager::FADE_IN_ITME_TITLE);
}

void TitleScreen::OnFadeIn() {
  TipsPopup::Open(TipsPopup::Type::Title);
  const auto service = std::make_shared<GameStartService>();
  // Set before Start, so that a service that finishes at once still finds its callback.
  service->OnComplete = {this, &TitleScreen::CheckInGameSuspendData};
  service->Start();
}

void TitleScreen::CheckInGameSuspendData() {
  const auto service = std::make_shared<ConfirmResumeInGameService>();
  service->OnComplete = {this, &TitleScreen::OnConfirmInGameResumeComplete};
  service->Start();
}

void TitleScreen::OnConfirmInGameResumeComplete(bool resume) {
  if (!resume) return ChangeHomeScene();
  // The battle is entered only after the closing effect has ended, and the handler must be in
  // place before the effect is played.
  ScreenTransition::Instance()->OnCompleteHandler = {this, &TitleScreen::OnFadeOutComplete};
  ScreenTransition::Instance()->PlayCloseEffect();
}

void TitleScreen::ChangeHomeScene() {
  // A player whose current tutorial is the name-entry one has yet to make a player, and goes to
  // that scene instead of home.
  const bool isNewPlayer =
      TutorialManager::GetInstance()->IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_NAME_AND_FIRST);
  SubSceneManager::Instance()->Change(isNewPlayer ? SceneNameOf<PlayerMakeScene> : SceneNameOf<HomeScene>);
}

void TitleScreen::OnFadeOutComplete() {
  SoundManager::GetInstance()->StopBgm(false);
  // The transition is shared by all pages; left in place, this handler would run again at the end
  // of someone else's effect and load the mission anew.
  ScreenTransition::Instance()->OnCompleteHandler.Remove(this, &TitleScreen::OnFadeOutComplete);
  DownloadInGameAssetBundle();
}

void TitleScreen::DownloadInGameAssetBundle() {
  // The battle scene is changed to only when this load reports completion, as it needs the
  // mission's resources.
  const auto service = std::make_shared<LoadResumeMissionResourceService>();
  service->OnCompleteHander = {this, &TitleScreen::OnDownloadInGameAssetBundleComplete};
  service->Load();
}

void TitleScreen::OnDownloadInGameAssetBundleComplete() { ChangeInGameSceneService().Execute(); }

void TitleScreen::OnClickDataLinkageButton() {
  RunSocialService(*std::make_shared<SocialRestoreService>(), UIMaskManager::GetInstance()->UIFrontMask);
}

void TitleScreen::OnTakeOverButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Reached from the page's button and from a yes in OfferTakeOver. Only agreeing here leads on to
  // the popup for the key and password.
  GenericPopup::Open(GenericPopup::ButtonType::Agree, GameString::DataRestoreAgreeTitle,
                     GameString::DataRestoreAgreeMessage, {this, &TitleScreen::OnTakeOverAgree});
}

// Without its key the account cannot log in, and a new one would hide it; a take-over can still bring it back.
void TitleScreen::OfferTakeOver() {
  // Yes joins the normal take-over path; no leads to the second question, about starting with new
  // data.
  ConfirmPopup::Open(GameString::UnreadableUserDataMessage, {this, &TitleScreen::OnTakeOverButtonClick},
                     {this, &TitleScreen::OfferNewData});
}

// A player without a take-over key has no other way on. Saying no again leaves the title as it was.
void TitleScreen::OfferNewData() {
  ConfirmPopup::Open(GameString::StartWithNewDataMessage, {this, &TitleScreen::StartWithNewData});
}

// The damaged bytes are kept aside, never deleted: support may still find the old key in them.
void TitleScreen::StartWithNewData() {
  LocalStorage::SetAsideFiles<UserLocalData>();
  // Goes through the whole tap again rather than past its check: if the user data still cannot be
  // loaded, the player is asked again instead of being logged in.
  OnScreenClick();
}

void TitleScreen::OnTakeOverAgree() { BackupKeyInputPopup::Open({this, &TitleScreen::OnTakeOverYesButtonClick}); }

void TitleScreen::OnTakeOverYesButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto service = std::make_shared<TakeOverService>();
  service->OnCompleteHandler.Add(this, &TitleScreen::OnTakeOver);
  // The popup has already hidden itself when this runs, but its fields still hold the text, which
  // is read here and not passed by the callback.
  service->TakeOver(BackupKeyInputPopup::BackupKey(), BackupKeyInputPopup::BackupPassword());
}

// The result is only shown; after a success the player still has to tap the page to log in.
void TitleScreen::OnTakeOver(const TakeOverResultPayload& payload) { takeOverResultPayloadRenderer->Render(payload); }

void TitleScreen::OnClickClearCachingButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The cache is cleared only on a yes; a no has no callback.
  ConfirmPopup::Open(GameString::AssetBundleCacheCleanConfirmMessage, [] { AssetBundleDownloadManager::CacheClear(); });
}

void TitleScreen::OnClickInquireButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto service = std::make_shared<InquireService>();
  service->OnSuccessHandler = {this, &TitleScreen::OnGetInquireUrl};
  service->GetUrl();
}

void TitleScreen::OnGetInquireUrl(const std::optional<std::string>& url) {
  // The handler can be called without an address, so that case gets a message in place of an empty
  // page.
  if (!url) return AlertPopup::Open(GameString::InquiryUrlFailedMessage);
  InfomationPopup::GetInstance()->Open(*url);
}

}  // namespace Vantle
