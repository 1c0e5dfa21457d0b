// The part that all pools of effects share: one registered container a scene, and a queue of its free members.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/static_store.h"
#include "engine/scene/component.h"

namespace Vantle {

template <class Container, class Member>
class EffectPool : public Component {
 public:
  // The first that was initialised, for as long as it lives; else empty.
  static Ref<Container> Instance() { return *instance; }

 protected:
  void Fill(const std::vector<Ref<Member>>& members) {
    auto* container = static_cast<Container*>(this);
    if (!*instance) *instance = container;
    for (const auto& member : members) member->SetContainer(container);
    unusedList.assign(members.begin(), members.end());
    totalCount = members.size();
  }

  // The one that has been free for longest. Empty, with the complaint and the pool's size in the log, when none is.
  Ref<Member> Take(const char* complaint) {
    if (unusedList.empty()) {
      Log::Error(complaint + std::to_string(totalCount));
      return nullptr;
    }
    const Ref<Member> member = unusedList.front();
    unusedList.pop_front();
    return member;
  }

  // False for one that is free already.
  bool TakeBack(const Ref<Member>& member) {
    if (std::find(unusedList.begin(), unusedList.end(), member) != unusedList.end()) return false;
    unusedList.push_back(member);
    return true;
  }

 private:
  inline static StaticStore<Ref<Container>> instance;

  std::deque<Ref<Member>> unusedList;
  std::size_t totalCount = 0;
};

}  // namespace Vantle
