// One page of the scout carousel, with its banner and its title, which are downloaded once and then read from a cache.
#pragma once

#include "domain/gacha/gacha_information.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Vantle {

class Image;
class WebResourceLoader;

class GachaWebImage : public Component {
 public:
  virtual void Dispose() { DisposeLoader(); }

 protected:
  // Calls OnLoadComplete, with null for a refused address or a download that is no picture. A failed download does not.
  void Fetch(const char* cacheFolder, const std::string& url);
  virtual void OnLoadComplete(SpritePtr picture) = 0;

 private:
  void OnDestroy() override { DisposeLoader(); }
  void DisposeLoader();

  Ref<WebResourceLoader> loader;
};

class GachaImage : public GachaWebImage {
 public:
  void Bind(Binder& bind) override;
  void LoadImage(const std::string& url);
  void Dispose() override;

 private:
  void OnLoadComplete(SpritePtr picture) override;

  Ref<Image> rawImage;
};

class GachaTitleImage : public GachaWebImage {
 public:
  Handler<void()> OnLoadCompleteHandler;  // Cleared by being called.

  // Only the first call loads.
  void LoadImage(const std::string& url);
  SpritePtr GetTexture() const { return texture; }
  void Complete() { OnLoadCompleteHandler.CallOnce(); }
  void Dispose() override;

 private:
  void OnLoadComplete(SpritePtr picture) override;

  SpritePtr texture;
  bool loading = false;
};

class GachaViewItem : public Component {
 public:
  Handler<void()> OnTitleImageLoadCompleteHandler;  // Cleared by being called.
  std::shared_ptr<GachaPageInformation> Information;

  void Bind(Binder& bind) override;
  void SetParameter(std::shared_ptr<GachaPageInformation> page);
  void LoadTitleImage();
  // Null until it has loaded.
  SpritePtr TitleTexture() const { return gachaTitleImage->GetTexture(); }
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetPositionX(float x) { GetNode()->AnchoredPosition = {x, 0}; }
  void Dispose();

 private:
  void OnTitleImageLoadComplete() { OnTitleImageLoadCompleteHandler.CallOnce(); }

  Ref<GachaImage> gachaImage;
  Ref<GachaTitleImage> gachaTitleImage;
};

}  // namespace Vantle
