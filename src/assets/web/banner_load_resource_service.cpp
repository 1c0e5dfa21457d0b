/*
 * Works through a list of banners by index, one picture at a time. Load looks in the cache first
 * and downloads only what is not there. Success and failure both end in OnLoadImage, which moves
 * the index on and calls Load again, so one missing picture does not stop the rest. At the end of
 * the list the handler receives what was collected.
 */
#include "assets/web/banner_load_resource_service.h"

#include "assets/web/web_resource_loader.h"
#include "base/log.h"
#include "core/storage/local_storage_manager.h"
#include "data/wire/master_records.h"

namespace Vantle {

BannerLoadResourceService::BannerLoadResourceService() : cache(LocalStorageManager::GetDirPathBannerImage()) {}

void BannerLoadResourceService::Start(const Banners& banners) {
  if (isStarted) return OnComplete();
  isStarted = true;
  masterBannerDtoList = banners;
  LoadedCount = 0;
  Load();
}

void BannerLoadResourceService::Load() {
  // Also ends an empty list at once.
  if (LoadedCount == masterBannerDtoList.size()) return OnComplete();

  const std::string& url = Deref(masterBannerDtoList[LoadedCount]).imgUrl;
  if (!WebImageCache::Accepts(url)) {
    OnLoadFailed();
  } else if (const auto texture = cache.Find(url)) {
    OnLoadImage(texture);
  } else {
    LoadWebResource(url);
  }
}

void BannerLoadResourceService::LoadWebResource(const std::string& imageUrl) {
  loader = WebResourceLoader::Create();
  // shared_from_this needs the service to be owned by a shared_ptr; otherwise it throws.
  loader->OnCompleteHandler.Add(shared_from_this(), &BannerLoadResourceService::OnLoadWebResource);
  loader->OnErrorHandler.Add(shared_from_this(), &BannerLoadResourceService::OnLoadFailed);
  loader->LoadResource(imageUrl);
}

void BannerLoadResourceService::OnLoadWebResource(const WebDownload& www) { OnLoadImage(cache.Store(www)); }

void BannerLoadResourceService::OnLoadFailed() { OnLoadImage(nullptr); }

void BannerLoadResourceService::OnLoadImage(const SpritePtr& texture) {
  DisposeLoader();
  // The index moves on for a failed picture too; without that, Load would take the same banner
  // again.
  const auto& banner = masterBannerDtoList[LoadedCount++];
  if (texture) {
    textureList.push_back(texture);
    loadedBanners.push_back(banner);
  } else {
    Log::Warning("Banner {0} is left out: no picture at {1}", banner->id, banner->imgUrl);
  }
  // For a cached or refused banner this call nests inside the previous Load.
  Load();
}

void BannerLoadResourceService::OnComplete() const {
  // Copies, because the handler may dispose of this service.
  OnCompleteHander(std::vector(textureList), Banners(loadedBanners));
}

void BannerLoadResourceService::DisposeLoader() {
  if (loader) loader->Dispose();
  loader = nullptr;
}

// LoadedCount is left alone, because Start sets it to 0.
void BannerLoadResourceService::Dispose() {
  DisposeLoader();
  isStarted = false;
  masterBannerDtoList.clear();
  textureList.clear();
  loadedBanners.clear();
}

}  // namespace Vantle
