/*
 * Counts the changes that stores announce through Note, and decides whether one may go ahead. All
 * state is one set of variables for the process. Writer, Closed and Watch each swap their own
 * values in when made and put the former ones back when destroyed, so they must end in the reverse
 * order of their making, as locals do.
 */
#include "base/store_changes.h"

#include <utility>

#include "base/log.h"

namespace Vantle {

StoreWrittenOutsideScope::StoreWrittenOutsideScope()
    : std::logic_error("a store was changed outside a writer's scope (a take-in, a battle phase or a set-up)") {}

namespace StoreChanges {
namespace {

uint64_t changes = 0;
uint64_t refused = 0;
Watch::Watcher watcher = nullptr;
uint64_t watchedSince = 0;
bool closed = false;
const char* writer = nullptr;

}  // namespace

// Refused before the count grows and before the store changes: the change is not made, and a watcher sees none.
void Note() {
  // Outside the development build a refused change falls through: it adds to both counts, reaches
  // the watcher, and Note returns normally.
  if (closed) {
    ++refused;
#if VANTLE_DEVELOPMENT
    const StoreWrittenOutsideScope error;
    Log::Error("{0}", error.what());
    throw error;
#endif
  }
  ++changes;
  if (watcher) watcher(changes, watchedSince);
}

uint64_t Count() { return changes; }
uint64_t Refused() { return refused; }
bool IsClosed() { return closed; }
const char* OpenWriter() { return closed ? nullptr : writer; }

namespace {

const char* NameOf(Writer::Kind kind) {
  switch (kind) {
    case Writer::TakeIn: return "a reply's take-in";
    case Writer::BattlePhase: return "a battle phase";
    case Writer::LoginSetUp: return "the login's set-up";
    case Writer::BattleSetUp: return "the battle's set-up";
    case Writer::TutorialStandIns: return "the tutorial's stand-in data";
  }
  return "a writer";
}

}  // namespace

Writer::Writer(Kind kind)
    : previousWriter(std::exchange(writer, NameOf(kind))), wasClosed(std::exchange(closed, false)) {}

Writer::~Writer() {
  writer = previousWriter;
  closed = wasClosed;
}

Closed::Closed() : previousWriter(std::exchange(writer, nullptr)), wasClosed(std::exchange(closed, true)) {}

Closed::~Closed() {
  writer = previousWriter;
  closed = wasClosed;
}

// The count at this moment is kept too: with 7 changes noted before, the first note calls the
// watcher with 8 and 7.
Watch::Watch(Watcher watcher)
    : previous(std::exchange(StoreChanges::watcher, watcher)), previousSince(std::exchange(watchedSince, changes)) {}

Watch::~Watch() {
  watcher = previous;
  watchedSince = previousSince;
}

}  // namespace StoreChanges
}  // namespace Vantle
