/*
 * Brings up the main scene behind a black mask, then hands over to the first page. OnStart runs
 * StartUp, which waits one frame and calls Initialize, and that ends in Boot. The adapter below is
 * separate and only sets the drag threshold.
 */
#include "ui/main_scene/main_scene.h"

#include <cmath>

#include "assets/download/asset_bundle_download_manager.h"
#include "core/application/application_setting.h"
#include "core/application/application_status.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"

namespace Vantle {

VANTLE_COMPONENT(MainScene)
VANTLE_COMPONENT(EventSystemAdapter)

Ref<MainScene> MainScene::Instance() { return MonoSingletonBase<MainScene>::GetInstance(); }

void MainScene::Bind(Binder& bind) {
  SceneBase::Bind(bind);
  BIND_FIELDS(firstPage);
}

// The screen stays black until the first page hides the masks.
Routine MainScene::StartUp() {
  UIMaskManager::GetInstance()->UIFrontMask->ShowBlack();
  co_await NextFrame();
  Initialize();
}

void MainScene::Initialize() {
  ApplicationSetting::Initialize();
  Time::SetTargetFrameRate(ApplicationSetting::FRAME_RATE);
  ScreenManager::Instance()->Initialize();
  HomeFooter::Instance()->Initialize();
  // Header and footer are hidden before Boot, so that the first page starts without them.
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();
  AssetBundleDownloadManager::GetInstance()->Initialize();
  Boot();
}

void MainScene::Boot() {
  // With no page to lift the masks, they are lifted here.
  if (firstPage.empty()) return UIMaskManager::GetInstance()->HideAll();
  SubSceneManager::Instance()->Change(firstPage);
}

void MainScene::OnApplicationPause(bool paused) {
  // Runs on the return from a pause, to credit the points recovered meanwhile.
  if (!paused && ApplicationStatus::IsLoginComplete()) CommonHeader::GetInstance()->UpdateActionPoint();
}

void EventSystemAdapter::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(mBaseDpi, mDpiDragScaleFactor);
}

void EventSystemAdapter::SetPixelDragThreshold(float screenDpi) const {
  const auto baseDpi = static_cast<float>(mBaseDpi);
  // The base must not be 0. With 7 and 240, a density of 320 gives 9.33, rounded to 9, and 0 gives
  // 7.
  Input::SetDragThreshold(std::nearbyint(mDpiDragScaleFactor * (screenDpi == 0 ? baseDpi : screenDpi) / baseDpi));
}

}  // namespace Vantle
