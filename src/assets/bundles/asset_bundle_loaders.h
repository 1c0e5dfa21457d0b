#pragma once

// The two loaders that take assets out of the downloaded bundle files. Most code goes through the typed loaders of
// typed_asset_bundles.h instead.
#include <deque>
#include <memory>
#include <string>

#include "core/scene/mono_singleton_base.h"
#include "engine/resources/asset.h"

namespace Vantle {

class AssetBundle;

// What the two share: one open bundle, which serves until another is asked for, and the handler of the next load.
class AssetBundleLoaderBase {
 public:
  // Set it before each load. It is called once, with null on any failure.
  Handler<void(AssetPtr)> OnLoadCompleteHandler;

  // Assets that were loaded from it stay usable.
  void UnloadCurrentAssetBundle();
  void OnLoadAssetFailed() { OnLoadCompleteHandler.CallOnce(nullptr); }

 protected:
  bool IsOpen(int id) const { return currentAssetBundle && currentAssetBundleId == id; }
  // Opens the cached file as the current bundle, unless the shelf keeps it open; a damaged one is set aside and leaves
  // none open.
  void OpenCurrent(const std::string& fileName, int id);
  // The asset of that name from the current bundle, or null. A bundle found damaged meanwhile is closed and set aside.
  AssetPtr LoadFromCurrent(const std::string& assetName);

  std::shared_ptr<AssetBundle> currentAssetBundle;
  int currentAssetBundleId = 0;
  std::string currentFileName;
};

// Calls back before the load returns.
class AssetBundleSyncLoader : public MonoSingletonBase<AssetBundleSyncLoader>, public AssetBundleLoaderBase {
 public:
  void LoadAssetBundle(int id);
  // Opens a cached file without the master data, as the title must before the login.
  void LoadAssetBundle(const std::string& fileName);

  void LoadAsset(int id, const std::string& assetName);
  void LoadSprite(int id, const std::string& assetName);
  // From the bundle that is open.
  void LoadAsset(const std::string& assetName);
};

// Calls back late in the frame in which it was asked, or in a later one. Requests are served in turn, a few dozen a
// frame, each with the handler that was set when it was made.
class AssetBundleAsyncLoader : public MonoSingletonBase<AssetBundleAsyncLoader>, public AssetBundleLoaderBase {
 public:
  Routine LoadAssetBundle(int id);

  void LoadAsset(int id, const std::string& assetName) { Enqueue(id, assetName, false); }
  void LoadSprite(int id, const std::string& assetName) { Enqueue(id, assetName, true); }

 private:
  struct Request {
    int id = 0;
    std::string assetName;
    bool spriteOnly = false;
    Handler<void(AssetPtr)> handler;
  };

  void OnLateUpdate() override;
  void Enqueue(int id, const std::string& assetName, bool spriteOnly);
  Routine ServeRequests();
  Routine LoadAssetCoroutine(Request request);

  std::deque<Request> requests;  // The first is being served.
  RoutineHandle serving;
};

}  // namespace Vantle
