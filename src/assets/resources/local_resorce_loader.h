#pragma once

// Loaders of the resources that ship with the application.
#include <string>

#include "engine/draw/sprite.h"
#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace Vantle {

// Loads a named resource, and calls back before Load returns.
class LocalResorceLoader : public Component {
 public:
  Handler<void(Ref<LocalResorceLoader>)> OnCompleteHandler;  // Cleared by being called.
  Handler<void(Ref<LocalResorceLoader>)> OnErrorHandler;     // Stays set.

  void SetName(std::string name) { assetBundleName = std::move(name); }
  void Load();

  const AssetPtr& GetAsset() const { return asset; }
  bool IsCompleted() const { return completed; }
  const std::string& Path() const { return path; }

 protected:
  // Each runs before its handler.
  virtual void Error() {}
  virtual void Complete() {}

  std::string assetBundleName;

 private:
  void LoadResorce();
  void OnComplete();
  void OnError();

  std::string path;
  AssetPtr asset;
  bool completed = false;
};

class ImageLoader : public LocalResorceLoader {
 public:
  // For the node that shows the picture: a sprite has no pivot of its own.
  Vec2 pivot{0.5f, 0.5f};
  void SetPivot(Vec2 value) { pivot = value; }

  // Null unless a picture was loaded.
  SpritePtr GetSprite() const { return AssetAs<Sprite>(GetAsset()); }
};

struct LocalResouceFile {
  // Where a file of this name belongs on the device.
  static std::string GetFilePath(const std::string& name);
  // The built-in picture at this path, or null.
  static SpritePtr LoadImage(const std::string& name);
};

}  // namespace Vantle
