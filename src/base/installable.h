// Base of the small interfaces through which a lower layer reaches a higher one without knowing it. The layer above
// installs the implementation while the program starts; an interface that a program reaches and that has none stops
// the start with its name (RequireInstallations), and Get throws rather than answer nothing.
//
//   class LoginObserver : public Installable<LoginObserver, "LoginObserver"> { ... };
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/static_store.h"

namespace Vantle {

// An interface's name, stated as a template argument.
template <size_t Size>
struct InterfaceName {
  // NOLINTNEXTLINE(google-explicit-constructor): written as a plain string where the interface is declared.
  constexpr InterfaceName(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
  constexpr std::string_view View() const { return {Text, Size - 1}; }
  char Text[Size]{};
};

namespace Installations {

// Each interface that the program reaches lists itself before main, with a way to tell whether it has an
// implementation.
bool List(std::string_view name, bool (*isInstalled)());
// The names of the listed interfaces that have none, in alphabetical order.
std::vector<std::string> Missing();
// Throws, naming each interface that has no implementation.
void RequireAll();
// What Get throws for an interface that has none.
[[noreturn]] void RefuseMissing(std::string_view name);

}  // namespace Installations

template <class Interface, InterfaceName Name>
class Installable {
 public:
  using Maker = std::shared_ptr<Interface> (*)();

  virtual ~Installable() = default;

  static void Install(std::shared_ptr<Interface> implementation) {
    (void)isListed;
    *installed = std::move(implementation);
  }

  // What Get makes while nothing is installed, named once by a static initialiser of the layer that implements the
  // interface. It returns true, so that it can initialise a constant.
  static bool MakeByDefault(Maker maker) {
    byDefault = maker;
    return true;
  }

  static bool IsInstalled() { return *installed != nullptr || byDefault != nullptr; }

  static Interface& Get() {
    (void)isListed;
    if (!*installed) {
      if (byDefault == nullptr) Installations::RefuseMissing(Name.View());
      Install(byDefault());
    }
    return **installed;
  }

 private:
  inline static StaticStore<std::shared_ptr<Interface>> installed;
  inline static Maker byDefault = nullptr;  // Set before main, and never again.
  inline static const bool isListed = Installations::List(Name.View(), &IsInstalled);
};

}  // namespace Vantle
