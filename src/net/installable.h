// Base of the small interfaces through which the network code reaches the screen without knowing it.
#pragma once

#include <memory>

#include "base/static_store.h"

namespace Vantle {

template <class Interface>
class Installable {
 public:
  virtual ~Installable() = default;

  static void Install(std::shared_ptr<Interface> implementation) { *installed = std::move(implementation); }

  // Until something is installed this is a plain Interface, which does nothing.
  static Interface& Get() {
    if (!*installed) Install(std::make_shared<Interface>());
    return **installed;
  }

 private:
  inline static StaticStore<std::shared_ptr<Interface>> installed;
};

}  // namespace Vantle
