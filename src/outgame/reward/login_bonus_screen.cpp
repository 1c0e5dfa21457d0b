/*
 * Runs the login bonus page from loading to the change to the home page. Show takes the stored
 * bonuses as a payload and loads their resources, and Display then hands the payload to the
 * renderer and lifts the black mask. The renderer calls Hide when no sheet is left; Hide clears
 * the stores and fades to black, and ChangeToHome follows when the fade ends.
 */
#include "outgame/reward/login_bonus_screen.h"

#include <utility>

#include "assets/screens/login_resource_services.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/shared/shared_list.h"
#include "engine/layout/binder.h"
#include "outgame/reward/login_bonus_content.h"
#include "outgame/reward/login_bonus_information_payload_renderer.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/tips_popup.h"

namespace Vantle {

VANTLE_COMPONENT(LoginBonusScene)
VANTLE_COMPONENT(LoginBonusScreen)

void LoginBonusScene::Initialize() {
  SubSceneBase::Initialize();
  screen->Show();
  SubSceneManager::Instance()->AddReserveUnloadScene(this);
}

std::shared_ptr<LoginBonusInformationPayload> GetLoginBonusInformationService::Get() const {
  return Share(LoginBonusInformationPayload{LoginBonusInformationRepository().GetAll(),
                                            DailyLoginBonusInformationRepository().GetAll()});
}

void ClearLoginBonusInformationService::Clear() const {
  LoginBonusInformationRepository().Clear();
  DailyLoginBonusInformationRepository().Clear();
}

void LoginBonusScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(loginBonusInformationPayloadRenderer, loginBonusContents);
}

void LoginBonusScreen::Initialize() {
  for (const auto& sheet : loginBonusContents) sheet->Hide();
}

void LoginBonusScreen::Show() {
  ScreenBase::Show();
  // Reset at each showing, or Hide would return at once the next time and the page could not be
  // left.
  isLeaving = false;
  payload = GetLoginBonusInformationService().Get();
  const auto service = std::make_shared<LoginBonusSceneLoadResourceService>();
  service->loginBonusInformationPayload = payload;
  service->OnCompleteHander = {this, &LoginBonusScreen::Display};
  service->Load();
}

void LoginBonusScreen::Display() {
  // May call Hide before it returns, when the payload holds no bonus at all.
  loginBonusInformationPayloadRenderer->Render(payload);
  TipsPopup::GetInstance()->Hide();
  if (isLeaving) return;  // There was nothing to show, and a second fade would replace the one that leads home.
  UIMaskManager::GetInstance()->HideAll();
  UIMaskManager::GetInstance()->UIFadeMask->FadeOutBlack([] { UIMaskManager::GetInstance()->HideAll(); });
  content->SetActive(true);
}

void LoginBonusScreen::Hide() {
  // The first call finds false, sets true and goes on; the call that comes from the change to the
  // home page finds true and returns, so the fade is not started twice.
  if (std::exchange(isLeaving, true)) return;
  ClearLoginBonusInformationService().Clear();
  UIMaskManager::GetInstance()->UIFadeMask->FadeInBlack({this, &LoginBonusScreen::ChangeToHome});
}

void LoginBonusScreen::ChangeToHome() {
  SubSceneHistory::Instance()->CrearLastAt(0);
  // Black goes up before the content is switched off, so that the emptied page is not seen during
  // the change.
  UIMaskManager::GetInstance()->UIFrontMask->ShowBlack();
  content->SetActive(false);
  SubSceneManager::Instance()->Change<HomeScene>();
}

}  // namespace Vantle
