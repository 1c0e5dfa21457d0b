#include "engine/scene/scenes.h"

#include <algorithm>

#include "base/log.h"
#include "base/static_store.h"
#include "engine/layout/layouts.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

struct RequestedScene {
  std::string name;
  SceneLoadMode mode;
  std::int64_t frame;
  std::shared_ptr<SceneLoad> load;
};

struct LoadedScene {
  std::string name;
  Ref<Node> root;

  bool IsPresent() const { return root && !root->IsDoomed(); }
  bool IsBeingDestroyed() const { return root && root->IsDoomed(); }
};

StaticStore<std::vector<RequestedScene>> requestedScenes;
StaticStore<std::vector<LoadedScene>> loadedScenes;

Ref<Node> PutSceneOnStage(const std::string& name, SceneLoadMode mode) {
  auto root = Layouts::BuildScene(name);
  if (mode == SceneLoadMode::Replace) {
    for (const auto& old : Stage::Root().Children()) {
      if (old) old->DestroyNow();
    }
  }
  std::erase_if(*loadedScenes, [](const LoadedScene& scene) { return !scene.root; });
  loadedScenes->push_back({name, root.get()});
  return Lifecycle::Adopt(Stage::Root(), std::move(root));
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, SceneLoadMode mode) {
  Require(Exists(name), "there is no scene named " + std::string(name));
  requestedScenes->push_back({std::string(name), mode, Time::Frame(), std::make_shared<SceneLoad>()});
  return requestedScenes->back().load;
}

void Scenes::Prepare(std::string_view name, bool firstBuildToo) {
  try {
    Layouts::PrepareScene(name, firstBuildToo);
  } catch (const std::exception&) {
    // The load builds it once more, and tells what is wrong.
  }
}

Ref<Node> Scenes::LoadNow(std::string_view name) { return PutSceneOnStage(std::string(name), SceneLoadMode::Additive); }

Routine Scenes::WaitFor(std::shared_ptr<SceneLoad> load) {
  while (!load->IsDone) co_await load->Done;
}

// A scene waits for one of its name that is being destroyed, as a touch between two frames may unload it just before:
// its components would otherwise be found in place of the new scene's. What is asked for while the requests are served
// waits for the next time, so that a scene that asks for another as it comes cannot keep the frame from ending.
bool Scenes::FinishLoads(bool lateInFrame) {
  bool putOnStage = false;
  for (const RequestedScene& request : std::vector(*requestedScenes)) {
    const bool waitsForOld = std::ranges::any_of(*loadedScenes, [&](const LoadedScene& scene) {
      return scene.name == request.name && scene.IsBeingDestroyed();
    });
    if ((!lateInFrame && request.frame == Time::Frame()) || !request.load->AllowActivation || waitsForOld) continue;
    // The page's loader tells the player of a failed load.
    try {
      PutSceneOnStage(request.name, request.mode);
      putOnStage = true;
    } catch (const std::exception& error) {
      Log::Error("Exception: {0}", error.what());
      request.load->Failed = true;
      request.load->Error = error.what();
      request.load->Exception = std::current_exception();
    }
    request.load->IsDone = true;
    request.load->Done.Wake();
  }
  std::erase_if(*requestedScenes, [](const RequestedScene& request) { return request.load->IsDone; });
  return putOnStage;
}

void Scenes::Unload(std::string_view name) {
  if (const auto root = RootOf(name)) root->Destroy();
}

bool Scenes::Exists(std::string_view name) { return Layouts::HasScene(name); }
bool Scenes::IsLoading() { return !requestedScenes->empty(); }

Ref<Node> Scenes::RootOf(std::string_view name) {
  for (const LoadedScene& scene : *loadedScenes) {
    if (scene.name == name && scene.IsPresent()) return scene.root;
  }
  return nullptr;
}

std::vector<std::string> Scenes::LoadedNames() {
  std::vector<std::string> names;
  for (const LoadedScene& scene : *loadedScenes) {
    if (scene.IsPresent()) names.push_back(scene.name);
  }
  return names;
}

}  // namespace Vantle
