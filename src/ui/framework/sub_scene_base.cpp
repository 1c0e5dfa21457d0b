/*
 * Passes a page's lifecycle on to its screen and keeps SubSceneManager informed. Initialize
 * registers the scene and makes it current; later it comes back through Show on a change or
 * OnFront on a return. SetCurrentScene in turn deals with the page that was in front.
 */
#include "ui/framework/sub_scene_base.h"

#include "core/application/application_setting.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

void SubSceneBase::Bind(Binder& bind) {
  SceneBase::Bind(bind);
  BIND_OPTIONAL(screen, uiGraphicRaycaster, keepsPageBelow);
}

void SubSceneBase::OnBuilt() {
  if (!screen) screen = GetNode()->GetComponentInChildren<ScreenBase>();
  if (!uiGraphicRaycaster) uiGraphicRaycaster = GetNode()->AddComponent<InputSwitch>();
}

int SubSceneBase::FPS() const { return ApplicationSetting::FRAME_RATE; }

void SubSceneBase::Initialize() {
  // Listed before the screen initializes, so that the screen can already find its own page as
  // loaded and current.
  SubSceneManager::Instance()->AddLoadedScene(this);
  SubSceneManager::Instance()->SetCurrentScene(this);
  if (screen) screen->Initialize();
}

void SubSceneBase::Show() {
  SubSceneManager::Instance()->SetCurrentScene(this);
  EnableUILayerInput();
  SetActive(true);
  if (screen) screen->Show();
}

void SubSceneBase::Hide() {
  SetActive(false);
  if (screen) screen->Hide();
}

void SubSceneBase::OnFront() {
  // The flag is cleared first: one SetReload gives one Reload, and a request made during Reload
  // holds until the next return.
  if (std::exchange(reload, false)) Reload();
  SetActive(true);
  EnableUILayerInput();
  SubSceneManager::Instance()->SetCurrentScene(this);
  if (screen) screen->OnFront();
}

void SubSceneBase::OnBackward() {
  DisableUILayerInput();
  if (screen) screen->OnBackward();
}

void SubSceneBase::EnableUILayerInput() {
  if (uiGraphicRaycaster) uiGraphicRaycaster->SetEnabled(true);
}

void SubSceneBase::DisableUILayerInput() {
  if (uiGraphicRaycaster) uiGraphicRaycaster->SetEnabled(false);
}

void StandardSubScene::Initialize() {
  SubSceneBase::Initialize();
  // A standard page must have a screen, bound by the layout or found among the children.
  screen->Show();
}

void StandardSubScene::OnFront() {
  SubSceneBase::OnFront();
  screen->ShowSubHeaer();
  screen->ShowFooter();
}

}  // namespace Vantle
