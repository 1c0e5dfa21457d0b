#pragma once

#include <memory>

#include "base/static_store.h"

namespace Vantle {

// The base of a plain class of which one object serves the whole process. Main thread only.
template <class T>
class SingletonBase {
 public:
  // Created on first use.
  static T* GetInstance() {
    if (!Cached()) Cached() = std::make_unique<T>();
    return Cached().get();
  }

  // Ends the object; the next GetInstance creates a fresh one. What T keeps in static stores stays.
  static void Dispose() { Cached().reset(); }

 private:
  static std::unique_ptr<T>& Cached() {
    static StaticStore<std::unique_ptr<T>> instance;
    return *instance;
  }
};

}  // namespace Vantle
