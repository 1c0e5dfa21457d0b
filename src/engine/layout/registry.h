// The component classes and elements that have registered themselves (binder.h).
#pragma once

#include "engine/layout/binder.h"

namespace Vantle {

// Null when there is none.
ComponentFactory FindComponentFactory(std::string_view name);
const std::vector<ComponentFactory>* FindElementComponents(std::string_view tag);
// Whether the one class is the other or derives from it.
bool MakesKindOf(ComponentFactory derived, ComponentFactory base);
// Empty for a class that is not registered.
const std::string& RegisteredNameOf(const std::type_info& type);

}  // namespace Vantle
