// Where the game keeps its files on this device: the XDG folders, unless a home folder is given.
#pragma once

#include <string>

namespace Vantle {

struct Directories {
  // Puts all four under one folder. Resetting the static stores leaves it as it is; empty returns to the XDG folders.
  static void SetHome(std::string folder);

  static std::string PersistentData();
  static std::string Configuration();
  static std::string TemporaryCache();
  // Where the game keeps what it leaves behind for a report, such as its log.
  static std::string State();

  // Keeps a home to one running game: false while another process holds it. Whoever takes it removes the files that
  // killed writers left half written. The hold lasts as long as the process, and ends with it however it ends, or
  // until a home set later is taken.
  static bool TakeHome();
};

}  // namespace Vantle
