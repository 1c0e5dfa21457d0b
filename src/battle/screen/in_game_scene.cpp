/*
 * Carries a battle from its loading to its disposal. Initialize covers the page, readies the views
 * and hands a new session to the start service. The service's completion brings the payload, with
 * which the screen is prepared and shown. From then on the scene passes Show and OnFront to the
 * screen, and Dispose completes the session and releases the sounds and assets.
 */
#include "battle/screen/in_game_scene.h"

#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/outcome/in_game_complete_service.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/start/in_game_start_service.h"
#include "battle/screen/in_game_screen.h"
#include "battle/view/effects/equipment_passive_skill_information_effect.h"
#include "battle/view/effects/member_attack_ball.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/input/in_game_input_manager.h"
#include "battle/view/renderers/board/in_game_start_payload_renderer.h"
#include "domain/option/option_setting_service.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/tips_popup.h"
#include "ui/widgets/tap_effect.h"

namespace Vantle {

VANTLE_COMPONENT(InGameScene)

void InGameScene::Bind(Binder& bind) {
  SubSceneBase::Bind(bind);
  BIND_PEERS(eInGameStartPayloadRenderer, eScreen, eMemberAttackBallContainer, eChargeSkillAttackRangeFrames,
             eSkillRangeFrames, eCharacterInfomationRangeFrames, eEquipmentPassiveSkillInformationEffect, eInGameHeader,
             eHitpointGauges);
}

void InGameScene::OnBuilt() {
  SubSceneBase::OnBuilt();
  screen = nullptr;  // The base would start it before there is a battle, and hide the scenery behind a story.
}

void InGameScene::Initialize() {
  SubSceneBase::Initialize();
  TapEffect::Instance()->DoTouch(false);
  UIMaskManager::GetInstance()->HideAll();
  ScreenTransition::Instance()->Show();
  eScreen->SetResolution(OptionSettingService::Load().Resolution);
  InGameResourceContainer::GetInstance()->Initialize();
  InGameInputManager::Instance()->Initialize();
  InitializeViews();
  InGameInputManager::Instance()->WaitLoad();

  // A scene loaded again to go back from a failure resumes from where its battle was taken back to.
  const auto arguments = ScreenBase::GetArgments<InGameScreenArguments>();
  mSession = std::make_shared<BattleSession>();
  // Carried into the new session before the start service gets it, so that the failure outlives
  // the scene in which it happened.
  if (arguments.LastFailure) mSession->LastFailure = *arguments.LastFailure;
  const auto service = std::make_shared<InGameStartService>(mSession, arguments.ResumeFrom);
  // Added before Start, so that a start which completes at once is heard too.
  service->OnCompleteHandler.Add(this, &InGameScene::OnInGameStartComplete);
  service->Start();
}

void InGameScene::InitializeViews() {
  eChargeSkillAttackRangeFrames->Initialize();
  eMemberAttackBallContainer->Initialize();
  eCharacterInfomationRangeFrames->Initialize();
  eEquipmentPassiveSkillInformationEffect->Initilaize();
  eSkillRangeFrames->Initialize();
  eHitpointGauges->Initilaize();
  eInGameHeader->Initialize();
}

void InGameScene::OnInGameStartComplete(std::shared_ptr<InGameStartPayload> payload) {
  TipsPopup::GetInstance()->Hide();
  mPayload = std::move(payload);
  Prepare();
}

// The order matters. The screen reads the mission area from the payload once it is shown, and its
// Initialize hides it, so Show has to come last.
void InGameScene::Prepare() {
  eScreen->SetPayload(mPayload);
  eScreen->Initialize();
  eInGameStartPayloadRenderer->Render(mPayload);
  eScreen->Show();
}

// OnBuilt took the screen away from the base class, so this method and OnFront have to pass their
// calls on to it themselves.
void InGameScene::Show() {
  eScreen->Show();
  SubSceneBase::Show();
}

void InGameScene::OnFront() {
  eScreen->OnFront();
  SubSceneBase::OnFront();
}

void InGameScene::Dispose() {
  InGameCompleteService(mSession).Complete();  // Unless the result page holds the session too.
  SoundManager::GetInstance()->ClearInGameSound();
  // The shelf is emptied before the unused resources are unloaded, so that what it alone was
  // holding can go in the same pass.
  AssetBundleShelf::Clear();  // A battle refused before its loading leaves nothing read ahead for the next.
  Resources::UnloadUnused();
  SubSceneBase::Dispose();
}

}  // namespace Vantle
