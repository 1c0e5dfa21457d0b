// Every store of the player's state notes here that it is about to change. That gives two things: the request layer
// can watch a reply's take-in as it changes them (a fault planted for testing throws once the first change is made),
// and a change made where no writer may make one is refused.
//
// The stores change only inside a writer's scope: a reply's take-in, a battle's phase, the login's set-up, the battle's
// set-up and the tutorial's making of its stand-in data. The frame loop closes the stores around everything it runs,
// and a reply's show closes them again inside any scope, so a page, a popup or a show that writes is caught. What runs
// outside the frame loop and outside every scope (the start of the process, a test's own arrangements) may write.
//
//   void TutorialDummyDataCreateService::Create(int tutorialid) const {
//     const StoreChanges::Writer writer(StoreChanges::Writer::TutorialStandIns);
//     ...
//
// The development build refuses such a change: the store throws StoreWrittenOutsideScope before it changes, and the
// refusal is logged. Other builds only count.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace Vantle {

class StoreWrittenOutsideScope : public std::logic_error {
 public:
  StoreWrittenOutsideScope();
};

namespace StoreChanges {

// Called by a store just before it changes; throws where the stores are closed. Main thread only.
void Note();
// How many changes have been noted since the start.
uint64_t Count();
// How many changes have been refused since the start.
uint64_t Refused();
// Whether a change now would be refused.
bool IsClosed();
// The name of the innermost writer's scope that is open where the stores are not closed; null where none is.
const char* OpenWriter();

// While it lives, the stores may change, even where they were closed. These are the only writers there are.
class Writer {
 public:
  enum Kind {
    TakeIn,       // A reply's take-in, which the request layer runs.
    BattlePhase,  // A battle's phase, under its guard.
    LoginSetUp,   // The login's set-up from its reply.
    BattleSetUp,  // A battle made from its area start, the tutorial's reply or a checkpoint.
    // What the tutorial makes from its held start reply, in place of what the server would send: the stand-in data,
    // the tutorial's copies of the mission and support lists, and its battle's rewards.
    TutorialStandIns,
  };

  explicit Writer(Kind kind);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

 private:
  const char* previousWriter;
  bool wasClosed;
};

// While it lives, the stores may not change, unless a writer's scope is opened inside it.
class Closed {
 public:
  Closed();
  ~Closed();
  Closed(const Closed&) = delete;
  Closed& operator=(const Closed&) = delete;

 private:
  const char* previousWriter;
  bool wasClosed;
};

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

}  // namespace StoreChanges
}  // namespace Vantle
