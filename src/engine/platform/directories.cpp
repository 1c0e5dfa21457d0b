/*
 * Works out the game's folders afresh on each call, from the home folder if one is set and
 * otherwise from the XDG variables. TakeHome locks a file in the persistent data folder, so a home
 * set later leads it to another lock.
 */
#include "engine/platform/directories.h"

#include <cstdlib>
#include <memory>

#include "base/files.h"
#include "base/log.h"

namespace Vantle {
namespace {

std::string homeFolder;

std::string Locate(const char* underHome, const char* xdgVariable, const char* xdgDefault) {
  if (!homeFolder.empty()) return homeFolder + "/" + underHome;
  const char* xdg = std::getenv(xdgVariable);
  // A relative value is passed over, as the XDG specification asks: with XDG_DATA_HOME=data the
  // answer is $HOME/.local/share/vantle.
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

bool Directories::TakeHome() {
  // Not a static store: a restart inside the process keeps the home.
  static std::unique_ptr<FileLock> hold;
  static std::string heldPath;
  const std::string path = PersistentData() + "/in-use.lock";
  if (hold && heldPath == path) return true;
  // The former home is let go before the new one is tried. When that try fails, hold stays null,
  // so the next call tries again even though heldPath already matches.
  hold.reset();
  heldPath = path;
  try {
    hold = FileLock::TryTake(path);
  } catch (const FileError& error) {
    // A home that cannot be written to cannot be shared either; the game then tells the player of its storage.
    Log::Warning("The home cannot be kept to this copy of the game: {0}", error.what());
    return true;
  }
  if (!hold) return false;
  // Only after the lock is held, since until then the temporaries may belong to a copy that is
  // still writing them.
  for (const std::string& folder : {PersistentData(), Configuration(), TemporaryCache()}) {
    if (const int removed = Files::RemoveTemporaries(folder)) {
      Log::Info("Removed {0} half-written files left in {1}", removed, folder);
    }
  }
  return true;
}

}  // namespace Vantle
