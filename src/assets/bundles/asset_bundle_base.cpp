/*
 * Builds a single asset load step by step and hands it to a synchronous or an asynchronous loader.
 * The setters store the mode, bundle id, asset name and callback and return the same object, so
 * calls chain; nothing is loaded before LoadAsset or LoadSprite. Typed callbacks are wrapped into
 * one that takes a plain asset, so the loaders deal with a single callback type. The tag name
 * functions are separate lookups in the master data and use none of that state.
 */
#include "assets/bundles/asset_bundle_base.h"

#include "assets/bundles/asset_bundle_loaders.h"
#include "base/log.h"
#include "data/master_repositories.h"
#include "engine/audio/audio.h"
#include "engine/draw/sprite.h"
#include "engine/layout/template.h"

namespace Vantle {
namespace {

// The lambda holds its own copy of the callback, so it can run after the caller's is gone.
template <class T>
AssetBundleBase::ObjectCallback Converting(const Handler<void(std::shared_ptr<const T>)>& callback) {
  return [callback](const AssetPtr& asset) { callback(AssetAs<T>(asset)); };
}

template <class Loader>
Ref<Loader> LoaderReportingTo(const AssetBundleBase::ObjectCallback& handler) {
  auto loader = Loader::GetInstance();
  // Set before the caller starts the load, so that a load that finishes within that call already
  // has its handler.
  loader->OnLoadCompleteHandler = handler;
  return loader;
}

}  // namespace

AssetBundleBase& AssetBundleBase::Process(ProcessType processType) {
  IsSync = processType == Sync;
  return *this;
}

AssetBundleBase& AssetBundleBase::AssetBundleId(int id) {
  assetBundleId = id;
  return *this;
}

// Needs AssetBundleId to have been called first, as the row is looked up by the stored id. With a
// row whose fileName is "hero_12", the suffix "_icon" gives "hero_12_icon". Without a row the
// error is logged, the earlier name stays, and the chain goes on.
AssetBundleBase& AssetBundleBase::AssetName(std::string_view assetNameSuffix) {
  if (const auto row = MasterAssetbundleRepository().Find(assetBundleId)) {
    assetName = row->fileName + std::string(assetNameSuffix);
  } else {
    Log::Error("アセットバンドルが存在しません。データを見直してください。 Id:{0}", assetBundleId);
  }
  return *this;
}

AssetBundleBase& AssetBundleBase::VoiceAssetName(std::string_view format, int id) {
  assetName = Format(format, id);
  return *this;
}

AssetBundleBase& AssetBundleBase::OnLoadAsset(const SpriteCallback& callback) {
  // Converting returns an ObjectCallback, so this picks the last overload and does not call
  // itself.
  return OnLoadAsset(Converting(callback));
}

AssetBundleBase& AssetBundleBase::OnLoadAsset(const TemplateCallback& callback) {
  return OnLoadAsset(Converting(callback));
}

AssetBundleBase& AssetBundleBase::OnLoadAsset(const ClipCallback& callback) {
  return OnLoadAsset(Converting(callback));
}

AssetBundleBase& AssetBundleBase::OnLoadAsset(const ObjectCallback& callback) {
  onLoadAsset = callback;
  return *this;
}

void AssetBundleBase::LoadAsset() const {
  if (IsSync) {
    LoaderReportingTo<AssetBundleSyncLoader>(onLoadAsset)->LoadAsset(assetBundleId, assetName);
  } else {
    LoaderReportingTo<AssetBundleAsyncLoader>(onLoadAsset)->LoadAsset(assetBundleId, assetName);
  }
}

void AssetBundleBase::LoadSprite() const {
  if (IsSync) {
    LoaderReportingTo<AssetBundleSyncLoader>(onLoadAsset)->LoadSprite(assetBundleId, assetName);
  } else {
    LoaderReportingTo<AssetBundleAsyncLoader>(onLoadAsset)->LoadSprite(assetBundleId, assetName);
  }
}

std::string AssetBundleBase::GetTagNameByAssetBundleId(int id) {
  const auto row = MasterAssetbundleRepository().Find(id);
  if (row && row->tagName.empty()) Log::Warning("アセットバンドルのタグ名が「null」または「\"\"」です。");
  return row ? row->tagName : "";
}

// Logs at most one warning: a missing row is reported here, while the lookup below warns only of a
// row whose tag is empty.
std::string AssetBundleBase::CheckedTagName(int id) {
  if (!MasterAssetbundleRepository().Find(id)) Log::Warning("masterAssetbundleDtoがありません。 assetbundleId:{0}", id);
  return GetTagNameByAssetBundleId(id);
}

std::string AssetBundleBase::UncheckedTagName(int id) {
  const auto row = MasterAssetbundleRepository().Find(id);
  return row ? row->tagName : "";
}

}  // namespace Vantle
