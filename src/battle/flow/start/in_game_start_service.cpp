/*
 * Moves the game into the battle's scene and gets the battle ready there in two steps joined by
 * handlers. Start runs the set-up, whose completion brings the payload to LoadResources; the
 * loader's completion then leads to Complete, which hands that payload on. The service must be
 * owned by a shared_ptr before Start, since the handlers are added through shared_from_this.
 */
#include "battle/flow/start/in_game_start_service.h"

#include <utility>

#include "assets/loading_ui.h"
#include "assets/resources/icon_cache_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/resources/in_game_load_resource_service.h"
#include "battle/flow/start/in_game_initialize_service.h"
#include "domain/organization/organization_information.h"
#include "engine/scene/scenes.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {

void ChangeInGameSceneService::Execute() const {
  IconCacheManager::GetInstance()->ClearReserve();
  IconCacheManager::GetInstance()->ClearAll();
  SoundManager::GetInstance()->ClearExceptInGameSound();
  SubSceneHistory::Instance()->Clear();
  SubSceneManager::Instance()->ChangeAfterUnload<InGameScene>();
}

void ChangeInGameSceneService::PrepareScene(bool firstBuildToo) {
  Scenes::Prepare(SceneNameOf<InGameScene>, firstBuildToo);
}

void InGameStartService::Start() {
  // Data handed over or a checkpoint file makes this a resume, and the set-up then gets a null
  // area.
  const bool resume = mResumeFrom || InGameSuspendData::Exists();
  auto setup = std::make_shared<InGameInitializeService>(
      mSession, resume ? nullptr : MissionAreaInformationRepository::SelectedArea(),
      OrganizationInformationRepository::SelectedOrganization(),
      SupportPlayerInformationRepository::SelectedSupportPlayer(), resume, std::exchange(mResumeFrom, nullptr));
  // Added before Initialize, as a set-up that finishes at once would otherwise find no handler.
  setup->OnCompleteHander.Add(shared_from_this(), &InGameStartService::LoadResources);
  // The loading indicator is left to the set-up: it may finish, or give up, before this call returns.
  setup->Initialize();
}

void InGameStartService::LoadResources(std::shared_ptr<InGameStartPayload> payload) {
  // Kept here while loading runs, because the loader's completion carries no payload.
  mPayload = std::move(payload);
  auto loader = std::make_shared<InGameLoadResourceService>(*mSession);
  loader->OnCompleteHandler.Add(shared_from_this(), &InGameStartService::Complete);
  loader->Start();
}

void InGameStartService::Complete() {
  LoadingUi::Get().ForceStopLoadingAnimation();
  // The exchange empties mPayload, so the service keeps no hold on the battle's payload
  // afterwards.
  OnCompleteHandler.CallOnce(std::exchange(mPayload, nullptr));
}

}  // namespace Vantle
