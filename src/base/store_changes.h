// Every store of the player's state notes here that it is about to change, so that the request layer can watch a
// reply's take-in as it changes them: a fault planted for testing throws once the first change is made.
#pragma once

#include <cstdint>

namespace Vantle::StoreChanges {

// Called by a store just before it changes. Main thread only.
void Note();
// How many changes have been noted since the start.
uint64_t Count();

// Has `watcher` called at every note while it lives, after the count has grown; the one it replaced comes back after.
// The watcher may throw, which the store's change then passes on.
class Watch {
 public:
  using Watcher = void (*)(uint64_t count, uint64_t since);

  Watch(Watcher watcher);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  Watcher previous;
  uint64_t previousSince;
};

}  // namespace Vantle::StoreChanges
