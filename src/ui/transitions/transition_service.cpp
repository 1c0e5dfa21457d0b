/*
 * Carries out the page changes, either directly, through the footer's button handlers, or after a
 * new login. The AfterReLogin variants share ReLoginThen, which covers the page, logs in and then
 * runs the given step. That step has to see that the mask comes down again. Going to the title is
 * different: it tears down pages, downloads, masks and popups before it loads the title page.
 */
#include "ui/transitions/transition_service.h"

#include "assets/download/asset_bundle_download_manager.h"
#include "core/application/application_status.h"
#include "core/application/os_type.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "engine/window/desktop.h"
#include "services/login/login_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/error_popup.h"
#include "ui/popups/tips_popup.h"

namespace Vantle {
namespace {

// The page stays in view meanwhile, but takes no touches.
void ReLoginThen(const Handler<void()>& goOn) {
  LoadingAnimationManager::Instance()->PlayLoadingAnimation();
  UIMaskManager::GetInstance()->UISubFrontMask->ShowClear();
  const auto login = std::make_shared<LoginService>();
  // goOn runs before the animation stops, so the page change starts while the indicator is still
  // showing. UISubFrontMask is not hidden here; goOn, or the page it opens, must do that, or the
  // new page would take no touches.
  login->OnSuccessHandler = [goOn] {
    goOn();
    LoadingAnimationManager::Instance()->StopLoadingAnimation();
  };
  login->ReLogin();
}

void ReLoginThenChangeTo(SceneType scene) {
  ReLoginThen([scene] {
    // The change is requested before the masks are hidden, so the old page does not become
    // touchable in between.
    SubSceneManager::Instance()->Change(scene);
    UIMaskManager::GetInstance()->HideAll();
  });
}

}  // namespace

void TransitionService::TransitionToTitle() {
  // Pages go first, then the work they may have started, then what lies over them. The title page
  // is loaded last, when no leftover mask, popup or download can get in its way.
  SubSceneManager::Instance()->UnloadAllScene();
  // A batch that a page left would report to a page that is gone, and hold the login's own batch back until then.
  if (const auto downloads = AssetBundleDownloadManager::GetInstance()) downloads->Abandon();
  LoadingAnimationManager::Instance()->ForceStopLoadingAnimation();
  // Once more, for a page that what was stopped may have loaded meanwhile.
  SubSceneManager::Instance()->UnloadAllScene();
  // Locks are released as well as masks hidden, because the title must take touches whatever state
  // the failed page left behind.
  UIMaskManager::GetInstance()->UnLockAll();
  UIMaskManager::GetInstance()->HideAll();
  HomeFooter::Instance()->Hide();
  CommonHeader::GetInstance()->Hide();
  // Resets the login state before the title page loads, so that the login started there does not
  // build on the old session.
  ApplicationStatus::SetLoginPrepare();
  TipsPopup::GetInstance()->Hide();
  // Error popups still waiting for their turn belong to the pages just unloaded and would
  // otherwise appear over the title.
  ErrorPopup::DropWaiting();
  SubSceneManager::Instance()->Change<TitleScene>();
}

void TransitionService::TransitionToStore() {
  // The user file must be readable here. The address below is a reference into this object, so
  // user has to stay alive until OpenUrl has been called.
  const auto user = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  // Any system other than iOS gets the Google Play address. An empty address opens nothing.
  const std::string& address = OSType::Get() == GameConstant::OS_TYPE_IOS ? user->appleStoreUri : user->GooglePlayUri;
  if (!address.empty()) Desktop::OpenUrl(address);
}

void TransitionService::TransitionToGacha() {
  // The page change waits in the fade's callback. There the white sub mask goes up before the
  // change, so the switch of pages happens behind white.
  UIMaskManager::GetInstance()->UIFadeMask->FadeInWhite(UIMaskManager::FADE_IN_ITME_GACH, [] {
    UIMaskManager::GetInstance()->UISubFrontMask->ShowWhite();
    SubSceneManager::Instance()->Change<GachaScene>();
  });
}

// These two take the same path as a tap on the footer's button, so whatever that handler does
// applies here too.
void TransitionService::TransitionToPresentBox() { HomeFooter::Instance()->OnPresentBoxButtonClick(); }
void TransitionService::TransitionToMandate() { HomeFooter::Instance()->OnMandateButtonClick(); }

// The gacha page takes the masks down itself, with its fade.
void TransitionService::TransitionToGachaAfterReLogin() {
  ReLoginThen([] { SubSceneManager::Instance()->Change<GachaScene>(); });
}

void TransitionService::TransitionToPresentBoxAfterReLogin() {
  // The footer's handler changes the page, and the masks that ReLoginThen raised are hidden
  // afterwards.
  ReLoginThen([] {
    TransitionToPresentBox();
    UIMaskManager::GetInstance()->HideAll();
  });
}

void TransitionService::TransitionToMandateAfterReLogin() { ReLoginThenChangeTo(SceneNameOf<MandateScene>); }
void TransitionService::TransitionToFriendAfterReLogin() { ReLoginThenChangeTo(SceneNameOf<FriendScene>); }
void TransitionService::TransitionToEquipmentListAfterReLogin() {
  ReLoginThenChangeTo(SceneNameOf<EquipmentListScene>);
}

}  // namespace Vantle
