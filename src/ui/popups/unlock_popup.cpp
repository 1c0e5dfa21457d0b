/*
 * Announces an unlocked function and shows its window of pictures or text. Open keeps the handler
 * and id and passes the record to Prepare, which fills the window through functionLockRenderer and
 * shows it at once or after the unlock animation. OnCloseButtonClick hides everything again and
 * returns the id to the handler.
 */
#include "ui/popups/unlock_popup.h"

#include "assets/sound/sound_play_manager.h"
#include "core/anim/animator_utility.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr int ImageDialog = 1;
constexpr int TextDialog = 2;

}  // namespace

VANTLE_COMPONENT(TextWindow)
VANTLE_COMPONENT(FunctionLockRenderer)
VANTLE_COMPONENT(UnlockPopup)

void TextWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(message);
}

void TextWindow::SetParameter(const FunctionLockInformation& info) { message->Text = info.DialogMessage; }

void FunctionLockRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(imageWindow, textWindow);
}

void FunctionLockRenderer::Render(const FunctionLockInformation& info) {
  if (info.DialogType == ImageDialog) imageWindow->SetParameter(info);
  if (info.DialogType == TextDialog) textWindow->SetParameter(info);
}

void UnlockPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(functionLockRenderer, imageWindow, textWindow, captionText01, captionText02, anim);
  BIND_ACTIONS(OnCloseButtonClick);
}

void UnlockPopup::Open(const std::shared_ptr<const FunctionLockInformation>& info, const std::string& text, int id,
                       Handler<void(int)> closeHandler) {
  if (!info) return;
  const auto popup = GetInstance();
  // An empty handler leaves the stored one in place.
  if (closeHandler) popup->OnYesButtonClickHandler = std::move(closeHandler);
  popup->id = id;
  popup->Show();
  popup->Prepare(*info, text);
}

void UnlockPopup::Prepare(const FunctionLockInformation& info, const std::string& text) {
  // A delay from an earlier opening must not bring up its window in this one.
  windowDelay.Kill();
  functionLockRenderer->Render(info);
  const Ref<Node> window = WindowFor(info.DialogType);
  if (!info.UnlockEffectFlag) {
    if (window) window->SetActive(true);
    return;
  }
  captionText01->Text = captionText02->Text = text;
  anim->SetActive(true);
  SoundPlayManager::PlaySEUnlock();
  // The window waits for the time that Play returns. A dialog type other than 1 or 2 has no
  // window, so only the animation runs.
  if (window) windowDelay = DelayReal(AnimatorUtility::Play(anim, "Play"), [window] { window->SetActive(true); });
}

Ref<Node> UnlockPopup::WindowFor(int dialogType) const {
  if (dialogType == ImageDialog) return imageWindow->GetNode();
  return dialogType == TextDialog ? textWindow->GetNode() : nullptr;
}

void UnlockPopup::OnCloseButtonClick() {
  OnCancel();
  Hide({});
  // Closing during the animation would otherwise let the window appear afterwards.
  windowDelay.Kill();
  anim->SetActive(false);
  imageWindow->SetActive(false);
  textWindow->SetActive(false);
  imageWindow->Clear();
  // Comes last, so that a handler may open the popup again without the lines above hiding its
  // windows.
  OnYesButtonClickHandler.CallOnce(id);
}

}  // namespace Vantle
