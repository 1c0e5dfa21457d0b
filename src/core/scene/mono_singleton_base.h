#pragma once

#include "base/static_store.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace Vantle {

// The base of a component of which a loaded scene holds one. It is found, never created.
template <class T>
class MonoSingletonBase : public Component {
 public:
  // Empty while no loaded scene has one.
  static Ref<T> GetInstance() {
    if (!Instance()) Instance() = Stage::FindFirst<T>();
    return Instance();
  }

 protected:
  void OnDestroy() override { Instance() = nullptr; }

 private:
  static Ref<T>& Instance() {
    static StaticStore<Ref<T>> instance;
    return *instance;
  }
};

}  // namespace Vantle
