/*
 * Plays the player's part by keeping the last popup's handlers for a test to press, and builds and
 * clears the client's stage around each test.
 */
#include "net/support/network_fixture.h"

#include "core/scene/thread_manager.h"
#include "engine/scene/node.h"
#include "net/transport/api_manager.h"

namespace Vantle {

void RecordingUi::Open(Popup popup, int code, const std::string& message, Handler<> onLeft, Handler<> onRight) {
  Shown = popup;
  Code = code;
  Message = message;
  left = std::move(onLeft);
  right = std::move(onRight);
}

void RecordingUi::Close() { Open(Popup::None, 0, ""); }

void RecordingUi::PressLeft() {
  // Copied first, because Close replaces the stored handlers. Close runs before the call, so that
  // a popup opened by the handler stays.
  const Handler<> pressed = left;
  Close();
  pressed();
}

void RecordingUi::PressRight() {
  const Handler<> pressed = right;
  Close();
  pressed();
}

void NetworkTest::StartClient() const {
  ErrorUi::Install(ui);
  ExchangeObserver::Install(ui);
  Node::Create("Threads")->AddComponent<ThreadManager>();
  Node::Create("Api")->AddComponent<ApiManager>();
}

NetworkTest::~NetworkTest() { Stage::Clear(); }

}  // namespace Vantle
