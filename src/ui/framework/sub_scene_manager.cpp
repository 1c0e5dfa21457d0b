#include "ui/framework/sub_scene_manager.h"

#include "base/log.h"
#include "core/singletons/singleton_base.h"
#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "core/texts/start.h"
#include "domain/tutorial/tutorial_state.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "ui/framework/scene_loader.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/team_save.h"
#include "ui/popups/alert_popup.h"

namespace Vantle {

SubSceneManager* SubSceneManager::Instance() { return SingletonBase<SubSceneManager>::GetInstance(); }

// A team page left by the footer may be the last one seen before the game is closed, so its changes go now too. The
// battle sends them itself and waits for the reply; the tutorial's teams are its own sample and stay on the device.
void SubSceneManager::Change(SceneType scene) {
  if (CurrentScene && scene != SceneNameOf<InGameScene> && !TutorialState().UserTutorial()) {
    SaveTeamOnLeaving(CurrentScene->SceneNam());
  }
  Open(scene, TransitionType::Change);
}

void SubSceneManager::Add(SceneType scene) {
  if (CurrentScene) SaveTeamOnLeaving(CurrentScene->SceneNam());
  Open(scene, TransitionType::Add);
}

void SubSceneManager::ChangeAfterUnload(SceneType scene) {
  UnloadReservedScenes();
  Resources::UnloadUnused();
  Change(scene);
}

void SubSceneManager::StartOver(SceneType scene) {
  SubSceneHistory::Instance()->Clear();
  HideAllScene();
  Change(scene);
}

// Whoever asked for the page has closed the footer, so the current page would be left without a way on. Without a
// page, the first one failed, and nothing else can run.
void SubSceneManager::AlertLoadFailure(const std::exception_ptr& error) {
  if (!Instance()->CurrentScene) {
    // A device that fails to read the game's files is named; installing the game again would not mend it.
    const FailureCause cause = CauseOf(error);
    return AlertPopup::Open(
        cause != FailureCause::None ? FailureWords(cause, WayOn::Retry) : GameString::FirstPageFailureMessage,
        [] { Stage::Quit(); });
  }
  AlertPopup::Open(GameString::CommonnErrorMessage, [] {
    if (Instance()->CurrentScene) Instance()->StartOver<HomeScene>();
  });
}

void SubSceneManager::Open(SceneType scene, TransitionType type) {
  transitionType = type;
  try {
    if (const auto loaded = GetLoadedScene(scene)) {
      ScreenManager::Instance()->SupersedeArgments(scene);
      loaded->Show();
    } else {
      LoadScene(scene);
    }
  } catch (const std::exception& error) {
    Log::Error(error.what());
    AlertLoadFailure(std::current_exception());
  }
}

void SubSceneManager::LoadScene(SceneType sceneName) {
  // A loader whose wait died never reports, and would turn every later page away.
  if (loader && !loader->IsWaiting()) std::exchange(loader, nullptr)->GetNode()->Destroy();
  if (loader) return Log::Info("シーンロード中");
  ScreenManager::Instance()->SupersedeArgments(sceneName);
  const auto next = SceneLoaderManager::Instance()->Create();
  next->OnLoadCompleteHandler = [] { Instance()->OnLoadComplete(); };
  try {
    next->Load(std::string(sceneName));
  } catch (...) {
    next->GetNode()->Destroy();
    throw;
  }
  loader = next;
}

void SubSceneManager::OnLoadComplete() {
  const auto finished = std::exchange(loader, nullptr);
  if (!finished || !finished->HasFailed) return;
  finished->GetNode()->Destroy();
  AlertLoadFailure(finished->Failure);
}

void SubSceneManager::SetCurrentScene(const Ref<SubSceneBase>& scene) {
  if (CurrentScene && CurrentScene != scene) {
    if (transitionType == TransitionType::Change) CurrentScene->Hide();
    if (transitionType == TransitionType::Add) {
      if (scene->KeepsPageBelowInSight()) {
        CurrentScene->DisableUILayerInput();
      } else {
        CurrentScene->OnBackward();
      }
    }
  }
  CurrentScene = scene;
  scene->GetNode()->SetAsLastSibling();
  Time::SetTargetFrameRate(scene->FPS());
  SubSceneHistory::Instance()->Add(*scene);
}

void SubSceneManager::Return() {
  if (const auto leaving = CurrentScene) {
    leaving->Hide();
    SaveTeamOnLeaving(leaving->SceneNam());
    SubSceneHistory::Instance()->Remove(*leaving);
  }
  GoBackTo(SubSceneHistory::Instance()->GetLast());
}

void SubSceneManager::ReturnLastAt(int index) {
  if (CurrentScene) CurrentScene->Hide();
  const auto sceneName = SubSceneHistory::Instance()->GetLastAt(index);
  SubSceneHistory::Instance()->CrearLastAt(index);
  GoBackTo(sceneName);
}

void SubSceneManager::ReturnTo(SceneType scene) {
  const int index = SubSceneHistory::Instance()->LastIndexOf(scene);
  if (index < 0) return;
  if (CurrentScene) CurrentScene->Hide();
  SubSceneHistory::Instance()->CrearAt(index);
  GoBackTo(std::string(scene));
}

void SubSceneManager::GoBackTo(const std::optional<std::string>& sceneName) {
  if (!sceneName) return Change<HomeScene>();
  if (const auto scene = GetLoadedScene(*sceneName)) {
    ScreenManager::Instance()->SupersedeArgments(*sceneName);
    return scene->OnFront();
  }
  Change(SubSceneHistory::Instance()->GetLast() ? SceneType(*sceneName) : SceneNameOf<HomeScene>);
}

Ref<SubSceneBase> SubSceneManager::GetLoadedScene(SceneType sceneName) const {
  for (const auto& scene : loadedScenes) {
    if (scene && scene->SceneNam() == sceneName) return scene;
  }
  return nullptr;
}

Ref<SubSceneBase> SubSceneManager::GetLastAt(int index) const {
  const auto sceneName = SubSceneHistory::Instance()->GetLastAt(index);
  return sceneName ? GetLoadedScene(*sceneName) : nullptr;
}

void SubSceneManager::SetReload(SceneType scene) const {
  if (const auto loaded = GetLoadedScene(scene)) loaded->SetReload();
}

void SubSceneManager::AddReserveUnloadScene(const Ref<SubSceneBase>& scene) {
  if (scene) unloadRserveScenes.push_back(scene);
}

// By value: the caller's reference may be CurrentScene, or an entry of a list that this changes.
void SubSceneManager::UnloadScene(Ref<SubSceneBase> scene) {  // NOLINT(performance-unnecessary-value-param)
  if (!scene) return;
  std::erase(unloadRserveScenes, scene);
  std::erase(loadedScenes, scene);
  if (CurrentScene == scene) CurrentScene = nullptr;
  const auto sceneLoader = SceneLoaderManager::Instance()->GetLoaded(scene->SceneNam());
  scene->Dispose();
  if (sceneLoader) sceneLoader->Unload();
}

void SubSceneManager::UnloadReservedScenes() {
  while (!unloadRserveScenes.empty()) {
    const auto scene = unloadRserveScenes.front();
    std::erase(unloadRserveScenes, scene);
    UnloadScene(scene);
  }
}

void SubSceneManager::UnloadAllScene() {
  for (const auto& scene : GetLoadedScenes()) UnloadScene(scene);
}

void SubSceneManager::HideAllScene() const {
  for (const auto& scene : GetLoadedScenes()) {
    if (scene) scene->Hide();
  }
}

}  // namespace Vantle
