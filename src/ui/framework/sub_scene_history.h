// The names of the pages that lead to the current one, oldest first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/scene_names.h"

namespace Vantle {

class SubSceneBase;

class SubSceneHistory {
 public:
  static SubSceneHistory* Instance();

  // Unless it is there already: going back to an earlier page by a change does not reorder the history.
  void Add(const SubSceneBase& scene);
  // Even if it is there. A page plants a place to return to with this before it changes the page.
  template <class T>
  void Add() {
    history.emplace_back(SceneNameOf<T>);
  }
  void Remove(const SubSceneBase& scene);

  std::optional<std::string> GetAt(int index) const;
  // Counted from the end: 0 is the last.
  std::optional<std::string> GetLastAt(int index) const { return GetAt(Count() - 1 - index); }
  std::optional<std::string> GetLast() const { return GetLastAt(0); }
  // -1 when it is not there.
  int LastIndexOf(SceneType scene) const;
  template <class T>
  int LastIndexOf() const {
    return LastIndexOf(SceneNameOf<T>);
  }

  // Both remove that entry and all after it.
  void CrearAt(int index);
  void CrearLastAt(int index) { CrearAt(Count() - 1 - index); }
  // With the way back gone, so are the arguments that a page left for its return.
  void Clear();

  const std::vector<std::string>& Names() const { return history; }

 private:
  int Count() const { return static_cast<int>(history.size()); }

  std::vector<std::string> history;
};

}  // namespace Vantle
