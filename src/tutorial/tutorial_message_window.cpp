/*
 * Shows a message one UTF-16 unit at a time. Each opening method goes through Begin, which resets
 * the counter and starts a chain of delayed steps that ends in CompleteText. A tap during typing
 * completes the text, and a tap after it closes the window and runs the callback.
 */
#include "tutorial/tutorial_message_window.h"

#include <utility>

#include "assets/sound/sound_play_manager.h"
#include "base/text.h"
#include "core/scene/mono_singleton_base.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(TutorialMessageWindow)

void TutorialMessageWindow::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(eContent, eCanvasGroup, eIcon, eMessage, BackGround, sendObject);
  BIND_ACTIONS(OnClickBackGroundButton);
}

void TutorialMessageWindow::Open(const std::string& message, Vec3 position, bool closeFlag) {
  BackGround->RaycastTarget = true;
  // Must be set before Begin: a message of one unit or none is completed inside Begin, and
  // CompleteText uses the flag up there.
  CloseFlag = closeFlag;
  Begin(message, position);
}

void TutorialMessageWindow::Open(const std::string& message, Vec3 position, const Handler<void()>& callback) {
  Begin(message, position);
  mCompleteHandler = callback;
}

void TutorialMessageWindow::OpenBesideMove(const std::string& message, Vec3 position) {
  Begin(message, position);
  mCompleteHandler = nullptr;
  BackGround->RaycastTarget = false;
}

void TutorialMessageWindow::Begin(const std::string& message, Vec3 position) {
  sendObject->SetActive(false);
  eCanvasGroup->GetNode()->SetLocalPosition(position);
  // Stops the previous message's typing, which would otherwise advance the new one too.
  mTween.Kill();
  eMessage->Text = message;
  mMessageIndex = 0;
  messageLength = Utf16Length(message);
  TypeNextUnit();
  eContent->SetActive(true);
}

void TutorialMessageWindow::TypeNextUnit() {
  eMessage->VisibleCharacters = ++mMessageIndex;
  if (mMessageIndex >= messageLength) return CompleteText();
  // The first unit shows at once, so ten units take nine delays, 0.45 seconds.
  mTween = DelayReal(MESSAGE_SPEED, [this] { TypeNextUnit(); });
}

void TutorialMessageWindow::CompleteText() {
  mTween.Kill();
  // Makes the next tap count as one on a finished message.
  mMessageIndex = messageLength;
  eMessage->VisibleCharacters = -1;
  sendObject->SetActive(true);
  if (std::exchange(CloseFlag, false)) BackGround->RaycastTarget = false;
}

void TutorialMessageWindow::Close() {
  mTween.Kill();
  // Closed before its text was complete, an out-game message would leave the next one deaf to taps.
  CloseFlag = false;
  BackGround->RaycastTarget = true;
  eContent->SetActive(false);
}

void TutorialMessageWindow::OnClickBackGroundButton() {
  SoundPlayManager::PlaySEClickEnter2Button();
  if (mMessageIndex < messageLength) return CompleteText();
  Close();
  // Called after Close, so that a message opened by the callback is not closed again.
  mCompleteHandler();
}

}  // namespace Vantle
