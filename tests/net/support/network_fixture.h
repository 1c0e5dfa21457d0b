// A scripted server, and a screen that only notes what the network code asks of it.
#pragma once

#include <gtest/gtest.h>

#include "net/errors/error_ui.h"
#include "net/requests/server_request.h"
#include "net/support/scripted_server.h"
#include "net/transport/exchange_observer.h"

namespace Vantle {

// Holds one popup at a time: each opening overwrites the kind, code, text and both handlers of the
// one before.
class RecordingUi : public ErrorUi, public ExchangeObserver {
 public:
  enum class Popup { None, Alert, Confirm, Title, TitleOrRetry, LackChargePoint, NGWord, UserProfile };

  // The only button, the title button or "yes".
  void PressLeft();
  // The retry button or "no".
  void PressRight();
  // Also resets Code to 0 and Message to empty, so read them before closing.
  void Close();

  Popup Shown = Popup::None;
  std::string Message;
  int Code = 0;
  std::vector<ErrorTransition> Transitions;
  // Kept and not run, so a test decides when, or whether, the new login succeeds.
  Handler<> PendingReLogin;
  bool IsInputLocked = false;
  // Goes up with each start and down with each stop, so 0 after an exchange means they were
  // balanced, and a surplus stop shows as -1.
  int Indicators = 0;

 private:
  void Open(Popup popup, int code, const std::string& message, Handler<> onLeft = {}, Handler<> onRight = {});

  void OpenAlertPopup(const std::string& text, Handler<> onYes) override { Open(Popup::Alert, 0, text, onYes); }
  void OpenConfirmPopup(const std::string& text, Handler<> onYes, Handler<> onNo) override {
    Open(Popup::Confirm, 0, text, onYes, onNo);
  }
  void OpenTitleErrorPopup(int code, const std::string& text, Handler<> onTitle) override {
    Open(Popup::Title, code, text, onTitle);
  }
  void OpenTitleOrRetryErrorPopup(int code, const std::string& text, Handler<> onTitle, Handler<> onRetry) override {
    Open(Popup::TitleOrRetry, code, text, onTitle, onRetry);
  }
  void OpenLackChargePointPopup(const std::string& text) override { Open(Popup::LackChargePoint, 0, text); }
  void OpenNGWordPopup(const std::string& text, Handler<> onYes) override { Open(Popup::NGWord, 0, text, onYes); }
  void OpenUserProfilePopup() override { Open(Popup::UserProfile, 0, ""); }
  void Transition(ErrorTransition transition) override { Transitions.push_back(transition); }
  void ReLogin(Handler<> onSuccess) override { PendingReLogin = onSuccess; }

  void DisableUILayerInput() override { IsInputLocked = true; }
  void EnableUILayerInput() override { IsInputLocked = false; }
  void PlayLoadingAnimation() override { ++Indicators; }
  void StopLoadingAnimation() override { --Indicators; }

  Handler<> left;
  Handler<> right;
};

// The members below are built before the constructor's body starts the client and destroyed after
// the destructor's body has cleared the stage, so the server and the screen are there for as long
// as the client runs.
class NetworkTest : public testing::Test {
 protected:
  using Popup = RecordingUi::Popup;

  NetworkTest() { StartClient(); }
  ~NetworkTest() override;

  // Sets up what a reset of the stage and the static stores takes away.
  void StartClient() const;

  // A request that counts its successes.
  template <class Request>
  std::shared_ptr<Request> Make() {
    auto request = std::make_shared<Request>();
    // Counts in the second step, which is reached only if the take-in has not thrown. The handler
    // holds the fixture's this, so the request must not complete after the fixture is gone.
    request->OnSuccess(NothingToTakeIn, [this] { ++successes; });
    return request;
  }

  ScriptedServer server;
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  int successes = 0;
};

}  // namespace Vantle
