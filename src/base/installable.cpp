/*
 * Keeps one process-wide list of interfaces, each with a function that tells whether it has an
 * implementation, and names those that have none.
 */
#include "base/installable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/text.h"

namespace Vantle::Installations {
namespace {

// Filled before main, and only read after.
std::vector<std::pair<std::string_view, bool (*)()>>& Listed() {
  // Built at first use, because static initialisers in other files call List in no fixed order.
  static std::vector<std::pair<std::string_view, bool (*)()>> listed;
  return listed;
}

}  // namespace

bool List(std::string_view name, bool (*isInstalled)()) {
  Listed().emplace_back(name, isInstalled);
  return true;
}

std::vector<std::string> Missing() {
  std::vector<std::string> names;
  for (const auto& [name, isInstalled] : Listed()) {
    // Asked now rather than when listed, so installations made since then count.
    if (!isInstalled()) names.emplace_back(name);
  }
  std::ranges::sort(names);
  return names;
}

void RequireAll() {
  if (const auto missing = Missing(); !missing.empty()) {
    throw std::logic_error("nothing is installed for " + Join(missing, ", "));
  }
}

void RefuseMissing(std::string_view name) { throw std::logic_error("nothing is installed for " + std::string(name)); }

}  // namespace Vantle::Installations
