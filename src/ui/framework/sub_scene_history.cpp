/*
 * Holds the way back as page names: SubSceneManager adds a page when it becomes current and cuts
 * the list when it returns.
 */
#include "ui/framework/sub_scene_history.h"

#include <algorithm>

#include "core/singletons/singleton_base.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

SubSceneHistory* SubSceneHistory::Instance() { return SingletonBase<SubSceneHistory>::GetInstance(); }

void SubSceneHistory::Add(const SubSceneBase& scene) {
  if (LastIndexOf(scene.SceneNam()) < 0) history.push_back(scene.SceneNam());
}

void SubSceneHistory::Remove(const SubSceneBase& scene) {
  const auto entry = std::find(history.begin(), history.end(), scene.SceneNam());
  if (entry != history.end()) history.erase(entry);
}

std::optional<std::string> SubSceneHistory::GetAt(int index) const {
  if (index < 0 || index >= Count()) return std::nullopt;
  return history[static_cast<size_t>(index)];
}

int SubSceneHistory::LastIndexOf(SceneType scene) const {
  // With three names and a match on the last, the distance to rend is 3 and the index 2; no match
  // gives distance 0 and so -1.
  return static_cast<int>(history.rend() - std::find(history.rbegin(), history.rend(), scene)) - 1;
}

void SubSceneHistory::CrearAt(int index) {
  // Index 1 of three keeps just the first name. The check also keeps a negative index from
  // becoming a huge size.
  if (index >= 0 && index < Count()) history.resize(static_cast<size_t>(index));
}

void SubSceneHistory::Clear() {
  history.clear();
  ScreenManager::Instance()->DropReturnArgments();
}

}  // namespace Vantle
