// Moves between pages. A page is loaded once and then stays, hidden, until someone unloads it.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/sub_scene_base.h"
#include "ui/framework/sub_scene_history.h"

namespace Vantle {

class SceneLoader;

class SubSceneManager {
 public:
  enum class TransitionType : int { None = 0, Change = 1, Add = 2 };

  static SubSceneManager* Instance();

  // Empty before the first page, and after the current one has been unloaded.
  Ref<SubSceneBase> CurrentScene;

  // A loaded page is shown at once; any other becomes current when it starts. While one page is loading, a request for
  // another that is not loaded is dropped.
  void Change(SceneType scene);  // Hides the current page.
  void Add(SceneType scene);     // Keeps it behind, deaf to touches.
  void ChangeAfterUnload(SceneType scene);
  // Change, after emptying the history and hiding every page.
  void StartOver(SceneType scene);

  // With nothing to return to, these go home.
  void Return();
  void ReturnLastAt(int index);
  // Does nothing unless the page is in the history.
  void ReturnTo(SceneType scene);

  void LoadScene(SceneType sceneName);
  void OnLoadComplete();
  bool IsLoading() const { return static_cast<bool>(loader); }
  void AddLoadedScene(const Ref<SubSceneBase>& scene) { loadedScenes.push_back(scene); }
  void SetCurrentScene(const Ref<SubSceneBase>& scene);

  bool IsCurrent(SceneType scene) const { return CurrentScene && CurrentScene->SceneNam() == scene; }
  Ref<SubSceneBase> GetLoadedScene(SceneType sceneName) const;
  std::vector<Ref<SubSceneBase>> GetLoadedScenes() const { return loadedScenes; }
  // The page of that history entry, counted from the end, if it is loaded.
  Ref<SubSceneBase> GetLastAt(int index) const;

  // These ignore a page that is not loaded.
  void SetReload(SceneType scene) const;
  void AddReserveUnloadScene(const Ref<SubSceneBase>& scene);
  void UnloadScene(Ref<SubSceneBase> scene);
  void UnloadReservedScenes();
  void UnloadAllScene();
  void HideAllScene() const;

  // The same by class. Only GetLoadedScene needs the page's header.
  // clang-format off
  template <class T> void Change() { Change(SceneNameOf<T>); }
  template <class T> void Add() { Add(SceneNameOf<T>); }
  template <class T> void ChangeAfterUnload() { ChangeAfterUnload(SceneNameOf<T>); }
  template <class T> void StartOver() { StartOver(SceneNameOf<T>); }
  template <class T> void ReturnTo() { ReturnTo(SceneNameOf<T>); }
  template <class T> bool IsCurrent() const { return IsCurrent(SceneNameOf<T>); }
  template <class T> void SetReload() const { SetReload(SceneNameOf<T>); }
  template <class T> void AddReserveUnloadScene() { AddReserveUnloadScene(GetLoadedScene(SceneNameOf<T>)); }
  template <class T> void UnloadScene() { UnloadScene(GetLoadedScene(SceneNameOf<T>)); }
  template <class T> Ref<T> GetLoadedScene() const { return dynamic_cast<T*>(GetLoadedScene(SceneNameOf<T>).Get()); }
  // clang-format on

 private:
  static void AlertLoadFailure(const std::exception_ptr& error);
  void Open(SceneType scene, TransitionType type);
  void GoBackTo(const std::optional<std::string>& sceneName);

  Ref<SceneLoader> loader;
  // Never reset: a page that comes to the front on a return treats the previous one by the last type that was set.
  TransitionType transitionType = TransitionType::None;
  std::vector<Ref<SubSceneBase>> loadedScenes;
  std::vector<Ref<SubSceneBase>> unloadRserveScenes;
};

}  // namespace Vantle
