/*
 * Holds the tables that lead from the names in a layout to component factories, and from a class
 * back to its name. The two Register functions fill them and the others only look things up.
 * Entries are never removed or replaced.
 */
#include "engine/layout/registry.h"

#include <map>
#include <typeindex>

namespace Vantle {
namespace {

// Filled before main and never changed, so it is no static store.
struct ComponentRegistry {
  std::map<std::string, ComponentFactory, std::less<>> factories;
  std::map<std::type_index, std::string> names;
  // Keyed by factory, so that a class known only by its factory can still be tested for.
  std::map<ComponentFactory, ComponentTest> tests;
  // "group" is known from the start and brings no components.
  std::map<std::string, std::vector<ComponentFactory>, std::less<>> elements{{"group", {}}};

  static ComponentRegistry& Get() {
    // Made on the first call, so registrations from other source files can run in any order during
    // static initialisation.
    static ComponentRegistry registry;
    return registry;
  }
};

}  // namespace

bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory create, ComponentTest isA) {
  ComponentRegistry::Get().tests.emplace(create, isA);
  ComponentRegistry::Get().names.emplace(type, name);
  // emplace keeps the first entry: a name already taken returns false and keeps its old factory.
  return ComponentRegistry::Get().factories.emplace(name, create).second;
}

bool RegisterElement(std::string_view tag, std::vector<ComponentFactory> components) {
  return ComponentRegistry::Get().elements.emplace(tag, std::move(components)).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
  const auto& factories = ComponentRegistry::Get().factories;
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

const std::vector<ComponentFactory>* FindElementComponents(std::string_view tag) {
  const auto& elements = ComponentRegistry::Get().elements;
  const auto found = elements.find(tag);
  // Null means an unknown tag, an empty list a tag without components. The pointer stays valid, as
  // map entries do not move.
  return found == elements.end() ? nullptr : &found->second;
}

bool MakesKindOf(ComponentFactory derived, ComponentFactory base) {
  const auto& tests = ComponentRegistry::Get().tests;
  const auto found = tests.find(base);
  // Makes a throwaway component of the one class and puts it to the other's test, so each call may
  // cost a construction. An unregistered base gives false.
  return found != tests.end() && found->second(*derived());
}

const std::string& RegisteredNameOf(const std::type_info& type) {
  // Gives the returned reference something lasting to refer to when the class is unknown.
  static const std::string none;
  const auto& names = ComponentRegistry::Get().names;
  const auto found = names.find(type);
  return found == names.end() ? none : found->second;
}

}  // namespace Vantle
