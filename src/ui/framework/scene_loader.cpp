/*
 * Loads and unloads a page's scene and keeps the loaders that succeeded. Load starts a wait, and
 * WaitForLoad stores the outcome before it reports; the manager then finds the loader by SceneName
 * until Unload.
 */
#include "ui/framework/scene_loader.h"

#include "core/scene/mono_singleton_base.h"
#include "engine/layout/binder.h"
#include "engine/scene/scenes.h"

namespace Vantle {

VANTLE_COMPONENT(SceneLoader)
VANTLE_COMPONENT(SceneLoaderManager)

void SceneLoader::Load(const std::string& sceneName) {
  SceneName = sceneName;
  GetNode()->Name = "SceneLoader_" + sceneName;
  // Scenes::Load runs before the routine starts, so what it throws reaches the caller of Load.
  waiting = StartRoutine(WaitForLoad(Scenes::Load(sceneName)));
}

Routine SceneLoader::WaitForLoad(std::shared_ptr<SceneLoad> load) {
  co_await Scenes::WaitFor(load);
  HasFailed = load->Failed;
  Failure = load->Exception;
  // Registered before the callback, so the handler can already use GetLoaded. After a failure the
  // handler still runs, and must read HasFailed.
  if (!HasFailed) SceneLoaderManager::Instance()->AddLoaded(this);
  OnLoadCompleteHandler.CallOnce();
}

void SceneLoader::Unload() {
  SceneLoaderManager::Instance()->RemoveLoaded(this);
  Scenes::Unload(SceneName);
  GetNode()->Destroy();
}

Ref<SceneLoaderManager> SceneLoaderManager::Instance() { return MonoSingletonBase<SceneLoaderManager>::GetInstance(); }

void SceneLoaderManager::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(loaderTemplate);
}

Ref<SceneLoader> SceneLoaderManager::Create() { return loaderTemplate->Instantiate<SceneLoader>(GetNode()); }

Ref<SceneLoader> SceneLoaderManager::GetLoaded(const std::string& sceneName) const {
  for (const auto& loader : loadedLoaders) {
    if (loader && loader->SceneName == sceneName) return loader;
  }
  return nullptr;
}

}  // namespace Vantle
