// Shows a web page of the game's operators inside the game.
#pragma once

#include <string>

#include "engine/widgets/web_page_view.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

// Loads one page at a time behind the loading indicator, and shows it once the indicator has gone.
class WebView : public Component {
 public:
  bool IsRunning = false;

  void Bind(Binder& bind) override;
  void Initialize();
  bool IsActive() const { return platformView->IsVisible(); }
  // Does nothing while a page is shown or loading.
  void Show(const std::string& url);
  // Also ends a load.
  void Hide();

 private:
  void OnLoaded(const std::string& url);
  void OnError(const std::string& reason);
  void ShowLoadedPage();
  void EndLoad();

  Ref<WebPageView> platformView;
  Ref<Node> failureNotice;
  bool holdsIndicator = false;
  Tween showAnyway;
};

class InfomationPopup : public PopupBase<InfomationPopup> {
 public:
  void Bind(Binder& bind) override;

  void Open(const std::string& url, Handler<void()> closeHandler = {});
  // At once, loading or not, and without the close handler.
  void Close();
  void OnClickCloseButton();

 protected:
  void OnCreate() override;

 private:
  Handler<void()> OnCompleteCloseHandler;
  Ref<WebView> webView;
};

}  // namespace Vantle
