#include "engine/platform/directories.h"

#include <cstdlib>

namespace Vantle {
namespace {

std::string homeFolder;

std::string Locate(const char* underHome, const char* xdgVariable, const char* xdgDefault) {
  if (!homeFolder.empty()) return homeFolder + "/" + underHome;
  const char* xdg = std::getenv(xdgVariable);
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/vantle";
  const char* user = std::getenv("HOME");
  return std::string(user ? user : ".") + "/" + xdgDefault + "/vantle";
}

}  // namespace

void Directories::SetHome(std::string folder) { homeFolder = std::move(folder); }

std::string Directories::PersistentData() { return Locate("data", "XDG_DATA_HOME", ".local/share"); }
std::string Directories::Configuration() { return Locate("config", "XDG_CONFIG_HOME", ".config"); }
std::string Directories::TemporaryCache() { return Locate("cache", "XDG_CACHE_HOME", ".cache"); }
std::string Directories::State() { return Locate("state", "XDG_STATE_HOME", ".local/state"); }

}  // namespace Vantle
