/*
 * Connects the lower layers' interfaces to the screen by forwarding calls to the scene's
 * singletons, popups and TransitionService. InstallLowerLayerUi hands over one stateless adapter
 * for the exchange, error, login and loading interfaces, plus two plain functions that name the
 * current screen and report otherwise unanswered failures. The adapters look their targets up at
 * the moment of the call, so they keep no pages or popups alive. Choices of words and page changes
 * are mostly left to the title_or_retry functions and TransitionService.
 */
#include "ui/transitions/lower_layer_ui.h"

#include "assets/loading_ui.h"
#include "assets/sound/sound_play_manager.h"
#include "core/texts/errors.h"
#include "core/texts/failure_words.h"
#include "data/wire/result_code.h"
#include "engine/scene/stage.h"
#include "net/errors/error_ui.h"
#include "net/transport/exchange_observer.h"
#include "services/login/login_observer.h"
#include "services/login/login_service.h"
#include "ui/framework/feature_popups.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/transitions/title_or_retry.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {
namespace {

// Input is switched on whichever page is current at the moment of the call. While no page is
// current, both input calls do nothing; the loading animation does not depend on a page.
class PageExchangeObserver : public ExchangeObserver {
  void DisableUILayerInput() override {
    if (const auto page = SubSceneManager::Instance()->CurrentScene) page->DisableUILayerInput();
  }
  void EnableUILayerInput() override {
    if (const auto page = SubSceneManager::Instance()->CurrentScene) page->EnableUILayerInput();
  }
  void PlayLoadingAnimation() override { LoadingAnimationManager::Instance()->PlayLoadingAnimation(); }
  void StopLoadingAnimation() override { LoadingAnimationManager::Instance()->StopLoadingAnimation(); }
};

// Gives the error handling its popups and page changes. Handlers that arrive by value are moved on
// into the popup, so they must not be used here after the call.
class PopupErrorUi : public ErrorUi {
  void OpenAlertPopup(const std::string& message, Handler<> onYes) override {
    AlertPopup::Open(message, std::move(onYes));
  }
  void OpenConfirmPopup(const std::string& message, Handler<> onYes, Handler<> onNo) override {
    ConfirmPopup::Open(message, std::move(onYes), std::move(onNo));
  }
  void OpenTitleErrorPopup(int resultCode, const std::string& message, Handler<> onTitle) override {
    ErrorPopup::Open(ErrorPopup::ButtonType::Title, resultCode, message, std::move(onTitle));
  }
  void OpenTitleOrRetryErrorPopup(int resultCode, const std::string& message, Handler<> onTitle,
                                  Handler<> onRetry) override {
    ErrorPopup::Open(ErrorPopup::ButtonType::TitleAndRetry, resultCode, message, std::move(onTitle),
                     std::move(onRetry));
  }
  void OpenLackChargePointPopup(const std::string& message) override {
    FeaturePopups::Get().OpenLackChargePoint(message);
  }
  void OpenNGWordPopup(const std::string& message, Handler<> onYes) override {
    NGWordPopup::Open(message, std::move(onYes));
  }
  void OpenUserProfilePopup() override { FeaturePopups::Get().OpenUserProfile(); }

  // Maps the requested transition to its page change. Returning from inside the case keeps one
  // transition from falling through into the next. The switch has no default, so that a compiler
  // can warn when a new enumerator lacks a case.
  void Transition(ErrorTransition transition) override {
    using enum ErrorTransition;
    switch (transition) {
      case ToTitle: return TransitionService::TransitionToTitle();
      case ToStore: return TransitionService::TransitionToStore();
      case ToGacha: return TransitionService::TransitionToGacha();
      // The AfterReLogin cases log in first and change the page from the login's success handler,
      // so the old page is still there when this call returns.
      case ToGachaAfterReLogin: return TransitionService::TransitionToGachaAfterReLogin();
      case ToPresentBox: return TransitionService::TransitionToPresentBox();
      case ToPresentBoxAfterReLogin: return TransitionService::TransitionToPresentBoxAfterReLogin();
      case ToMandate: return TransitionService::TransitionToMandate();
      case ToMandateAfterReLogin: return TransitionService::TransitionToMandateAfterReLogin();
      case ToFriendAfterReLogin: return TransitionService::TransitionToFriendAfterReLogin();
      case ToEquipmentListAfterReLogin: return TransitionService::TransitionToEquipmentListAfterReLogin();
      // The ChangeTo cases ask SubSceneManager directly. ToPresentBox and ToMandate go through the
      // footer's button handlers instead, and ToGacha through a white fade, so the two kinds are
      // not interchangeable.
      case ChangeToFriendScene: return SubSceneManager::Instance()->Change<FriendScene>();
      case ChangeToPresentBoxScene: return SubSceneManager::Instance()->Change<PresentBoxScene>();
      case ChangeToMandateScene: return SubSceneManager::Instance()->Change<MandateScene>();
    }
  }

  // Logs in again and leaves everything after that to onSuccess. Unlike the AfterReLogin
  // transitions, it raises no mask and plays no animation itself. The handler is set before
  // ReLogin starts, so that even an early success finds it.
  void ReLogin(Handler<> onSuccess) override {
    const auto login = std::make_shared<LoginService>();
    login->OnSuccessHandler = std::move(onSuccess);
    login->ReLogin();
  }
};

class HeaderLoginObserver : public LoginObserver {
  void InitializeCommonHeader() override { CommonHeader::GetInstance()->Initialize(); }
};

// Serves asset loading. The retry handlers come by const reference and stay the caller's; what is
// passed on to a popup must still work after the call has returned.
class MainSceneLoadingUi : public LoadingUi {
  void ShowClearFrontMask() override { UIMaskManager::GetInstance()->UIFrontMask->ShowClear(); }
  void HideFrontMask() override { UIMaskManager::GetInstance()->UIFrontMask->Hide(); }
  void HideAllMasks() override { UIMaskManager::GetInstance()->HideAll(); }
  // This popup has the retry as its one button. The next method offers the title as well, and goes
  // through AskTitleOrRetry so that leaving for the title is confirmed first.
  void OpenRetryPopup(const std::string& message, const Handler<>& retry) override {
    ErrorPopup::Open(ErrorPopup::ButtonType::Retry, 0, message, retry);
  }
  void OpenRetryOrTitlePopup(const std::string& message, const Handler<>& retry) override {
    AskTitleOrRetry(ResultCode::FAILED, message, retry);
  }
  void PlayLoadingAnimation() override { LoadingAnimationManager::Instance()->PlayLoadingAnimation(); }
  void ForceStopLoadingAnimation() override { LoadingAnimationManager::Instance()->ForceStopLoadingAnimation(); }
  void PlayProgressBar() override { LoadingAnimationManager::Instance()->PlayProgressBar(); }
  void StopProgressBar() override { LoadingAnimationManager::Instance()->StopProgressBar(); }
  void WaitPlayComplete(const Handler<>& callback) override {
    LoadingAnimationManager::Instance()->WaitPlayComplete(callback);
  }
};

// A failure that nothing else answered: a callback that died may have left a page waiting, locked or half drawn, so
// the player is told and led back through the title, which sets everything up again from what the server holds. A
// device that refuses a write, or memory that ran out, is named; what failed cannot be tried again by itself, so the
// button says the title.
void TellFailure(const std::exception& error) {
  // Without a popup to show, or with one already open, the failure is dropped here and not queued.
  // In a run of failures the player therefore sees the first one, and later ones do not replace
  // its words or its button.
  if (const auto popup = ErrorPopup::GetInstance(); !popup || popup->IsOpen()) return;
  // A cause that can be named brings its own words and is shown with ResultCode::SUCCESS; for
  // FailureCause::None the fixed client failure message is shown with ResultCode::FAILED. Both
  // buttons lead to the title at once, without the confirmation that AskTitleOrRetry puts in
  // between.
  if (const FailureCause cause = CauseOf(error); cause != FailureCause::None) {
    ErrorPopup::Open(ErrorPopup::ButtonType::Title, ResultCode::SUCCESS, FailureWords(cause, WayOn::Title),
                     &TransitionService::TransitionToTitle);
  } else {
    ErrorPopup::Open(ErrorPopup::ButtonType::Title, ResultCode::FAILED, GameString::ClientFailureBackToTitleMessage,
                     &TransitionService::TransitionToTitle);
  }
}

// Gives the type name of the current screen, or an empty string while there is none, so a caller
// must be ready for an empty name.
std::string CurrentScreenName() {
  const auto screen = ScreenManager::Instance()->Current;
  return screen ? screen->TypeName() : std::string();
}

}  // namespace

// Call it once the main scene exists and before the lower layers need their popups, masks or
// indicator. The sound manager receives the function and not a name, so that the screen can be
// looked up when the name is wanted.
void InstallLowerLayerUi() {
  ExchangeObserver::Install(std::make_shared<PageExchangeObserver>());
  ErrorUi::Install(std::make_shared<PopupErrorUi>());
  LoginObserver::Install(std::make_shared<HeaderLoginObserver>());
  LoadingUi::Install(std::make_shared<MainSceneLoadingUi>());
  SoundPlayManager::SetCurrentScreenSource(&CurrentScreenName);
  SetFailureListener(&TellFailure);
}

}  // namespace Vantle
