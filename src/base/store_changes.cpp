#include "base/store_changes.h"

#include <utility>

namespace Vantle::StoreChanges {
namespace {

uint64_t changes = 0;
Watch::Watcher watcher = nullptr;
uint64_t watchedSince = 0;

}  // namespace

void Note() {
  ++changes;
  if (watcher) watcher(changes, watchedSince);
}

uint64_t Count() { return changes; }

Watch::Watch(Watcher watcher)
    : previous(std::exchange(StoreChanges::watcher, watcher)), previousSince(std::exchange(watchedSince, changes)) {}

Watch::~Watch() {
  watcher = previous;
  watchedSince = previousSince;
}

}  // namespace Vantle::StoreChanges
