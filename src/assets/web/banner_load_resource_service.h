#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/web/web_image_cache.h"
#include "base/handler.h"

namespace Vantle {

struct MasterBannerDto;
class WebResourceLoader;

// Fetches the pictures of banners one after another, from the banner folder or else from the web.
class BannerLoadResourceService : public std::enable_shared_from_this<BannerLoadResourceService> {
 public:
  using Banners = std::vector<std::shared_ptr<MasterBannerDto>>;

  BannerLoadResourceService();

  // The pictures and their rows, in step. A banner whose picture cannot be had is in neither list.
  Handler<void(const std::vector<SpritePtr>&, const Banners&)> OnCompleteHander;

  // A service that was started before answers at once with what it has so far.
  void Start(const Banners& banners);
  void Dispose();

 private:
  void Load();
  void LoadWebResource(const std::string& imageUrl);
  void OnLoadWebResource(const WebDownload& www);
  void OnLoadFailed();
  void OnLoadImage(const SpritePtr& texture);
  void OnComplete() const;
  void DisposeLoader();

  WebImageCache cache;
  Ref<WebResourceLoader> loader;
  bool isStarted = false;
  Banners masterBannerDtoList;
  size_t LoadedCount = 0;  // Rows dealt with, the skipped ones too.
  std::vector<SpritePtr> textureList;
  Banners loadedBanners;
};

}  // namespace Vantle
