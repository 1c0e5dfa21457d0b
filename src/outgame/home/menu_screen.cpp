/*
 * Shows the menu page with a fading window and turns its buttons into scene changes, popups,
 * information pages or a return to the title. Show refreshes the badges and then calls Display for
 * the fade in; Hide fades out and deactivates the content only at the end. Both directions share
 * one tween, which is stopped before the alpha is set or a new fade begins.
 */
#include "outgame/home/menu_screen.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "core/application/application_setting.h"
#include "core/texts/options.h"
#include "core/texts/page_titles.h"
#include "data/wire/endpoints/login_dto.h"
#include "domain/friend/friend_information.h"
#include "domain/reward/mandate_information.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "services/account/save_generate_inquiry_key_request_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_base.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/option_popup.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {

namespace {
constexpr float MenuFadeTime = 0.2f;
constexpr int LargestMenuBadgeCount = 99;
}  // namespace

VANTLE_COMPONENT(MenuScene)
VANTLE_COMPONENT(MenuWindow)
VANTLE_COMPONENT(MenuScreen)

void MenuScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(windowCanvasGroup, FriendRequestIcon, FriendRequestIconNum);
  BIND_ACTIONS(OnCharacterBookButtonClick, OnFriendButtonClick, OnShopButtonClick, OnTakingOverButtonClick,
               OnOptionButtonClick, OnInquiryButtonClick, OnHelpButtonClick, OnTermsOfServiceButtonClick,
               OnTitleBackButton, OnDebugApiButtonClick);
}

void MenuScreen::Initialize() { HeaderTitle = GameString::SubHeaderMenu; }

void MenuScreen::Show() {
  ScreenBase::Show();
  // The footer's badges too: a request answered on the friends page, or a mandate collected, has changed them.
  HomeFooter::Instance()->ShowNoticeCounts();
  const int requests = FriendRequestInformationRepository().Count();
  FriendRequestIcon->SetActive(requests >= 1);
  // The icon's visibility goes by the true count and only the text is capped: 120 requests read
  // 99, and 0 writes a 0 under a hidden icon.
  FriendRequestIconNum->Text = std::to_string(std::min(requests, LargestMenuBadgeCount));
  ShowFooter();
  Display();
}

void MenuScreen::OnFront() {
  // Stopped first, so that a fade still under way cannot go on changing the alpha set on the next
  // line.
  fade.Kill();
  windowCanvasGroup->Alpha = 1;
  ScreenBase::OnFront();
}

void MenuScreen::Display() {
  fade.Kill();
  // Made transparent before the content is activated, so the window does not flash at full
  // strength ahead of its fade.
  windowCanvasGroup->Alpha = 0;
  content->SetActive(true);
  ShowSubHeaer();
  fade = Animate(windowCanvasGroup).Fade(1, MenuFadeTime);
}

// The content stays active while it fades, since deactivating it now would cut the fade short from
// view.
void MenuScreen::Hide() {
  fade.Kill();
  fade = Animate(windowCanvasGroup).Fade(0, MenuFadeTime).OnComplete([this] { OnHideFadeComplete(); });
}

void MenuScreen::OnHideFadeComplete() {
  content->SetActive(false);
  // The content is inactive by now, so this is not seen. It leaves the window opaque for a showing
  // that does not pass through Display, which sets its own 0.
  windowCanvasGroup->Alpha = 1;
}

void MenuScreen::ShowFooter() { HomeFooter::Instance()->Open<MenuScene>(); }

// Plays the click and leaves the change to the footer, so the buttons that lead to another page
// behave alike.
void MenuScreen::ChangeScene(SceneType scene) {
  SoundPlayManager::PlaySEClickEnter1Button();
  HomeFooter::Instance()->ChangeScene(scene);
}

void MenuScreen::OnOptionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  OptionPopup::GetInstance()->Show({});
}

void MenuScreen::OnInquiryButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto service = std::make_shared<SaveGenerateInquiryKeyRequestService>();
  // The page opens in Comp, after the service has delivered the key, and not at the click.
  service->OnCompleteHandler = {this, &MenuScreen::Comp};
  service->Get();
}

void MenuScreen::Comp(const std::string& inquiryKey) {
  // The key is appended with no separator, so the configured address must already end where the
  // key is to follow.
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().inquiryUri + inquiryKey);
}

void MenuScreen::OnHelpButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().helpPageUrl);
}

void MenuScreen::OnTermsOfServiceButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().termsAndConditionsUri);
}

void MenuScreen::OnTitleBackButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The return to the title hangs on the popup's yes; nothing is changed at the click itself.
  ConfirmPopup::Open(GameString::TitleBack, {this, &MenuScreen::OnConfirmYesButtonClick});
}

void MenuScreen::OnConfirmYesButtonClick() { TransitionService::TransitionToTitle(); }

void MenuScreen::OnDebugApiButtonClick() { SoundPlayManager::PlaySEClickEnter1Button(); }

}  // namespace Vantle
