// Base of the small interfaces through which a lower layer reaches a higher one without knowing it.
#pragma once

#include <memory>

#include "base/static_store.h"

namespace Vantle {

template <class Interface>
class Installable {
 public:
  using Maker = std::shared_ptr<Interface> (*)();

  virtual ~Installable() = default;

  static void Install(std::shared_ptr<Interface> implementation) { *installed = std::move(implementation); }

  // What Get makes while nothing is installed, named once by a static initialiser of the layer that implements the
  // interface. It returns true, so that it can initialise a constant.
  static bool MakeByDefault(Maker maker) {
    byDefault = maker;
    return true;
  }

  // Until something is installed this is the default, or else a plain Interface, which does nothing.
  static Interface& Get() {
    if (!*installed) Install(byDefault ? byDefault() : std::make_shared<Interface>());
    return **installed;
  }

 private:
  inline static StaticStore<std::shared_ptr<Interface>> installed;
  inline static Maker byDefault = nullptr;  // Set before main, and never again.
};

}  // namespace Vantle
