/*
 * Frees unused engine assets, on request or on a repeating timer.
 */
#include "assets/download/asset_bundle_caching_manager.h"

#include "base/log.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"

namespace Vantle {

VANTLE_COMPONENT(AssetBundleCachingManager)

void AssetBundleCachingManager::Clean() {
  if (RunGuarded(&Resources::UnloadUnused)) {
    Log::Info("<color=yellow>キャッシュクリアが完了しました。</color>");
  } else {
    Log::Warning("キャッシュクリアに失敗しました");
  }
}

void AssetBundleCachingManager::SetExpirationDelay(int seconds) {
  // Ends the earlier timer; otherwise both would keep running.
  StopAllRoutines();
  StartRoutine(ExpireEvery(static_cast<float>(seconds)));
  // 3725 seconds is logged as 01:02:05.
  Log::Info("<color=yellow>AssetBundleキャッシュ自動削除の有効期限を設定しました。{0}</color>",
            Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

Routine AssetBundleCachingManager::ExpireEvery(float seconds) {
  while (true) {
    // Waits first, so setting a delay frees nothing at once.
    co_await WaitRealSeconds(seconds);
    Resources::UnloadUnused();
  }
}

}  // namespace Vantle
