// One loader for each page's scene: it loads the scene, and later unloads it.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Vantle {

struct SceneLoad;

class SceneLoader : public Component {
 public:
  // Called once, before the scene starts.
  Handler<void()> OnLoadCompleteHandler;
  std::string SceneName;
  bool HasFailed = false;
  std::exception_ptr Failure;  // What the failed load threw.

  // Throws when there is no such scene.
  void Load(const std::string& sceneName);
  void Unload();
  // False once it has reported, and also when its wait died: then it never will.
  bool IsWaiting() const { return waiting.IsRunning(); }

 private:
  Routine WaitForLoad(std::shared_ptr<SceneLoad> load);

  RoutineHandle waiting;
};

class SceneLoaderManager : public Component {
 public:
  static Ref<SceneLoaderManager> Instance();

  void Bind(Binder& bind) override;

  Ref<SceneLoader> Create();
  void AddLoaded(const Ref<SceneLoader>& loader) { loadedLoaders.push_back(loader); }
  Ref<SceneLoader> GetLoaded(const std::string& sceneName) const;
  void RemoveLoaded(const Ref<SceneLoader>& loader) { std::erase(loadedLoaders, loader); }
  void RemoveLoaded(const std::string& sceneName) { RemoveLoaded(GetLoaded(sceneName)); }

 private:
  TemplatePtr loaderTemplate;
  std::vector<Ref<SceneLoader>> loadedLoaders;
};

}  // namespace Vantle
