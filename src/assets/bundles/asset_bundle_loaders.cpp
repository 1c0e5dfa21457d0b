#include "assets/bundles/asset_bundle_loaders.h"

#include "assets/bundles/asset_bundle_shelf.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "data/master_repositories.h"
#include "engine/draw/sprite.h"
#include "engine/layout/binder.h"
#include "engine/resources/asset_bundle.h"

namespace Vantle {
namespace {

constexpr int OpenedByFileName = -1;
// A battle's seventy or so pictures, models and sounds come in within the frame that asks for them, behind the closed
// curtain, and the clock tower's 166 within two, while the loading indicator still turns: sixteen a frame left most of
// six frames idle.
constexpr int RequestsPerFrame = 96;

}  // namespace

VANTLE_COMPONENT(AssetBundleSyncLoader)
VANTLE_COMPONENT(AssetBundleAsyncLoader)

void AssetBundleLoaderBase::UnloadCurrentAssetBundle() {
  currentAssetBundle = nullptr;
  currentAssetBundleId = 0;
  currentFileName.clear();
}

void AssetBundleLoaderBase::OpenCurrent(const std::string& fileName, int id) {
  currentAssetBundle = AssetBundleShelf::Find(fileName);
  if (!currentAssetBundle) currentAssetBundle = AssetBundleDownloadManager::OpenCachedFile(fileName);
  currentAssetBundleId = currentAssetBundle ? id : 0;
  currentFileName = currentAssetBundle ? fileName : "";
}

AssetPtr AssetBundleLoaderBase::LoadFromCurrent(const std::string& assetName) {
  if (!currentAssetBundle) return nullptr;
  AssetPtr asset = currentAssetBundle->Load(assetName);
  if (!currentAssetBundle->Damage().empty()) {
    AssetBundleDownloadManager::SetAsideDamagedFile(currentFileName, currentAssetBundle->Damage());
    UnloadCurrentAssetBundle();
  }
  return asset;
}

void AssetBundleSyncLoader::LoadAssetBundle(int id) {
  if (IsOpen(id)) return;
  UnloadCurrentAssetBundle();
  const auto row = MasterAssetbundleRepository().Find(id);
  if (!row) return;
  OpenCurrent(row->fileName, id);
}

void AssetBundleSyncLoader::LoadAssetBundle(const std::string& fileName) {
  UnloadCurrentAssetBundle();
  OpenCurrent(fileName, OpenedByFileName);
}

void AssetBundleSyncLoader::LoadAsset(int id, const std::string& assetName) {
  LoadAssetBundle(id);
  LoadAsset(assetName);
}

void AssetBundleSyncLoader::LoadSprite(int id, const std::string& assetName) {
  LoadAssetBundle(id);
  OnLoadCompleteHandler.CallOnce(AssetAs<Sprite>(LoadFromCurrent(assetName)));
}

void AssetBundleSyncLoader::LoadAsset(const std::string& assetName) {
  OnLoadCompleteHandler.CallOnce(LoadFromCurrent(assetName));
}

// The bundle is opened, and the asset read, within the frame that serves the request: ServeRequests spreads the
// requests over frames.
Routine AssetBundleAsyncLoader::LoadAssetBundle(int id) {
  if (IsOpen(id)) co_return;
  UnloadCurrentAssetBundle();
  const auto row = MasterAssetbundleRepository().Find(id);
  if (row) OpenCurrent(row->fileName, id);
}

void AssetBundleAsyncLoader::Enqueue(int id, const std::string& assetName, bool spriteOnly) {
  requests.push_back({id, assetName, spriteOnly, std::exchange(OnLoadCompleteHandler, {})});
}

// Late in the frame in which they were asked for, so that even the first request calls back only after the call that
// made it has returned, and yet without waiting for the next frame.
void AssetBundleAsyncLoader::OnLateUpdate() {
  if (!requests.empty() && !serving.IsRunning()) serving = StartRoutine(ServeRequests());
}

// A handler that asks for the next asset finds this routine still serving, so a chain of loads runs on without
// waiting a frame for each.
Routine AssetBundleAsyncLoader::ServeRequests() {
  for (int served = 0; !requests.empty(); requests.pop_front()) {
    if (served++ == RequestsPerFrame) {
      served = 1;
      co_await NextFrame();
    }
    co_await LoadAssetCoroutine(requests.front());
  }
}

Routine AssetBundleAsyncLoader::LoadAssetCoroutine(Request request) {
  co_await LoadAssetBundle(request.id);
  AssetPtr asset = LoadFromCurrent(request.assetName);
  if (request.spriteOnly) asset = AssetAs<Sprite>(asset);
  RunGuarded([&] { request.handler(asset); });
}

}  // namespace Vantle
