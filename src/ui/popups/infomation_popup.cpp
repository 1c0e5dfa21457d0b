/*
 * Shows a web page in a popup, loading it behind the loading indicator. Show starts a load,
 * OnLoaded asks the indicator to stop, and ShowLoadedPage reveals the page; a load that is shown,
 * fails or is closed ends in EndLoad. IsRunning spans the whole load, holdsIndicator only the part
 * in which this load still owes the indicator a stop.
 */
#include "ui/popups/infomation_popup.h"

#include "base/log.h"
#include "engine/layout/binder.h"
#include "ui/framework/loading_animation_manager.h"

namespace Vantle {
namespace {

constexpr const char* WebViewUserAgent =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) Version/7.0 "
    "Mobile/11D257 Safari/9537.53";
constexpr float LongestIndicatorWait = 3;

}  // namespace

VANTLE_COMPONENT(WebView)
VANTLE_COMPONENT(InfomationPopup)

void WebView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(platformView, failureNotice);
}

void WebView::Initialize() {
  platformView->UserAgent = WebViewUserAgent;
  platformView->OnLoaded = {this, &WebView::OnLoaded};
  platformView->OnError = {this, &WebView::OnError};
  IsRunning = false;
}

void WebView::Show(const std::string& url) {
  // A refused call leaves the current page as it is, so another page needs Hide first.
  if (IsActive() || IsRunning) return;
  IsRunning = holdsIndicator = true;
  failureNotice->SetActive(false);
  LoadingAnimationManager::Instance()->PlayLoadingAnimation({});
  platformView->Load(url);
}

void WebView::Hide() {
  EndLoad();
  platformView->SetVisible(false);
}

void WebView::OnLoaded(const std::string& url) {
  // The query of the inquiry form's address holds the player's key.
  Log::Info("Call_On_Loaded -> {0}", url.substr(0, url.find('?')));
  // Cleared before the stop below, so that ShowLoadedPage passes its check and EndLoad does not
  // stop the indicator a second time.
  holdsIndicator = false;
  // A forced stop of the indicator drops its callbacks, which must not leave the popup locked.
  showAnyway = DelayReal(LongestIndicatorWait, [this] { ShowLoadedPage(); });
  LoadingAnimationManager::Instance()->StopLoadingAnimation({this, &WebView::ShowLoadedPage});
}

// Reached from the indicator's callback or after 3 real seconds, whichever is first; EndLoad then
// clears IsRunning, so the later call returns.
void WebView::ShowLoadedPage() {
  if (!IsRunning || holdsIndicator) return;  // Closed meanwhile, or already loading another page.
  EndLoad();
  platformView->SetVisible(true);
}

void WebView::OnError(const std::string& reason) {
  Log::Info("Call_On_Error -> {0}", reason);
  failureNotice->SetActive(true);
  EndLoad();
}

void WebView::EndLoad() {
  IsRunning = false;
  showAnyway.Kill();
  platformView->CancelLoad();
  if (std::exchange(holdsIndicator, false)) LoadingAnimationManager::Instance()->StopLoadingAnimation({});
}

void InfomationPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(webView);
  BIND_ACTIONS(OnClickCloseButton);
}

void InfomationPopup::OnCreate() {
  PopupBase::OnCreate();
  webView->Initialize();
}

void InfomationPopup::Open(const std::string& url, Handler<void()> closeHandler) {
  OnCompleteCloseHandler = std::move(closeHandler);
  Show();
  webView->Show(url);
}

void InfomationPopup::Close() {
  webView->Hide();
  Hide({});
}

void InfomationPopup::OnClickCloseButton() {
  OnCancel();
  // While a page loads the button leaves the popup open; Close is the way to end it early.
  if (webView->IsRunning) return;
  webView->Hide();
  Hide({this, [this] { OnCompleteCloseHandler(); }});
}

}  // namespace Vantle
