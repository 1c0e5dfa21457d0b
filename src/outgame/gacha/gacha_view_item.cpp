/*
 * Fetches a page's banner and title through one shared path, Fetch, and hands each picture to its
 * class's OnLoadComplete. A picture found in the cache arrives before Fetch returns, while a
 * downloaded one is first stored there and arrives later. GachaViewItem needs SetParameter before
 * LoadTitleImage, which reads the address from Information.
 */
#include "outgame/gacha/gacha_view_item.h"

#include "assets/web/web_image_cache.h"
#include "assets/web/web_resource_loader.h"
#include "base/format.h"
#include "engine/layout/binder.h"
#include "engine/platform/directories.h"
#include "engine/widgets/image.h"

namespace Vantle {

VANTLE_COMPONENT(GachaImage)
VANTLE_COMPONENT(GachaTitleImage)
VANTLE_COMPONENT(GachaViewItem)

void GachaWebImage::Fetch(const char* cacheFolder, const std::string& url) {
  if (!WebImageCache::Accepts(url)) return OnLoadComplete(nullptr);
  const WebImageCache cache(Format("{0}/{1}/", Directories::TemporaryCache(), cacheFolder));
  if (auto cached = cache.Find(url)) return OnLoadComplete(std::move(cached));

  loader = WebResourceLoader::Create();
  // The cache is captured by value because this handler runs after Fetch has returned.
  loader->OnCompleteHandler = {this, [this, cache, url](const WebDownload& download) {
                                 OnLoadComplete(cache.StoreAs(url, download));
                                 DisposeLoader();
                               }};
  loader->LoadResource(url);
}

void GachaWebImage::DisposeLoader() {
  // The member is emptied first, so a second call, such as OnDestroy after Dispose, finds nothing
  // to dispose.
  if (const auto running = std::exchange(loader, nullptr)) running->Dispose();
}

void GachaImage::Bind(Binder& bind) {
  GachaWebImage::Bind(bind);
  BIND_FIELDS(rawImage);
}

void GachaImage::LoadImage(const std::string& url) {
  // Hidden until a picture arrives, so a refused address or a failed download leaves no old banner
  // in view.
  rawImage->SetActive(false);
  Fetch("Gacha", url);
}

void GachaImage::OnLoadComplete(SpritePtr picture) {
  rawImage->SetActive(picture != nullptr);
  rawImage->Sprite = std::move(picture);
}

void GachaImage::Dispose() {
  GachaWebImage::Dispose();
  rawImage->Sprite = nullptr;
}

void GachaTitleImage::LoadImage(const std::string& url) {
  if (!std::exchange(loading, true)) Fetch("GachaTitle", url);
}

void GachaTitleImage::OnLoadComplete(SpritePtr picture) {
  // Stored before Complete, so that the handlers can already read it. A null picture completes
  // too.
  texture = std::move(picture);
  Complete();
}

void GachaTitleImage::Dispose() {
  GachaWebImage::Dispose();
  texture = nullptr;
}

void GachaViewItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(gachaImage, gachaTitleImage);
}

void GachaViewItem::SetParameter(std::shared_ptr<GachaPageInformation> page) {
  Information = std::move(page);
  gachaImage->LoadImage(Information->ImageUrl);
}

void GachaViewItem::LoadTitleImage() {
  // Added before loading, since a cached title completes inside LoadImage.
  gachaTitleImage->OnLoadCompleteHandler.Add(this, &GachaViewItem::OnTitleImageLoadComplete);
  gachaTitleImage->LoadImage(Information->TitleUrl);
}

void GachaViewItem::Dispose() {
  gachaImage->Dispose();
  gachaTitleImage->Dispose();
  GetNode()->Destroy();
}

}  // namespace Vantle
