#pragma once

#include "base/static_store.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace Vantle {

// The base of a component of which a loaded scene holds one. It is found, never created: each one tells of itself as
// its scene comes onto the stage, so that the first use after a page came need not search the whole stage for it.
template <class T>
class MonoSingletonBase : public Component {
 public:
  // Empty while no loaded scene has one.
  static Ref<T> GetInstance() {
    if (!Instance()) Instance() = Stage::FindFirst<T>();
    return Instance();
  }

 protected:
  void OnCreate() override {
    if (!Instance()) Instance() = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (Instance().Get() == this) Instance() = nullptr;
  }

 private:
  static Ref<T>& Instance() {
    static StaticStore<Ref<T>> instance;
    return *instance;
  }
};

}  // namespace Vantle
