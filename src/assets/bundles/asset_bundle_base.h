#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/handler.h"
#include "engine/resources/asset.h"

namespace Vantle {

class AudioClip;
class Sprite;
class Template;

// One load of one asset from a bundle, put together step by step:
//
//   Process(Sync).AssetBundleId(id).AssetName("_icon").OnLoadAsset(callback).LoadAsset();
//
// The callback runs exactly once, with null on any failure. The object itself need not outlive the call.
class AssetBundleBase {
 public:
  enum ProcessType : int { Sync = 0, Async = 1 };

  using SpriteCallback = Handler<void(std::shared_ptr<const Sprite>)>;
  using TemplateCallback = Handler<void(std::shared_ptr<const Template>)>;
  using ClipCallback = Handler<void(std::shared_ptr<const AudioClip>)>;
  using ObjectCallback = Handler<void(AssetPtr)>;

  AssetBundleBase& Process(ProcessType processType);
  AssetBundleBase& AssetBundleId(int id);
  // An asset is named like its bundle's file, followed by a suffix.
  AssetBundleBase& AssetName(std::string_view assetNameSuffix);
  // A voice is named by its number alone.
  AssetBundleBase& VoiceAssetName(std::string_view format, int id);

  // An asset of another type than the callback's arrives as null.
  AssetBundleBase& OnLoadAsset(const SpriteCallback& callback);
  AssetBundleBase& OnLoadAsset(const TemplateCallback& callback);
  AssetBundleBase& OnLoadAsset(const ClipCallback& callback);
  AssetBundleBase& OnLoadAsset(const ObjectCallback& callback);

  void LoadAsset() const;
  void LoadSprite() const;

  // Empty without a master row.
  static std::string GetTagNameByAssetBundleId(int id);

 protected:
  // The first three steps.
  AssetBundleBase& Locate(ProcessType processType, int id, std::string_view suffix) {
    return Process(processType).AssetBundleId(id).AssetName(suffix);
  }

  // A bundle's tag name, or an empty text: the first warns of whatever is wrong, the second of nothing.
  static std::string CheckedTagName(int id);
  static std::string UncheckedTagName(int id);

 private:
  bool IsSync = false;
  int assetBundleId = 0;
  std::string assetName;
  ObjectCallback onLoadAsset;
};

}  // namespace Vantle
