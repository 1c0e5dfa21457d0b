// The ways in which renderers wait. Each calls its continuation exactly once, also when the work ends inside the
// call that starts it, and each keeps its state to itself, so the continuation may start the same renderer again.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "base/handler.h"

namespace Vantle {

// Listens for the next call of the event only, and leaves its other listeners alone.
template <class... Arguments>
void OnNext(Handler<void(Arguments...)>& event, Handler<> then) {
  const auto listener = std::make_shared<Handler<>>(std::move(then));
  event.Add(listener, [&event, self = listener.get()](Arguments...) {
    event.Remove(self);
    self->CallOnce();
  });
}

// Passes on only its first call, whichever copy receives it.
Handler<> OnlyOnce(Handler<> then);
// Passes on only the last of so many calls.
Handler<> Countdown(std::size_t calls, Handler<> then);

using IndexedWork = Handler<void(std::size_t index, const Handler<>& done)>;
// Each piece of work starts when the one before has called `done`.
void OneAfterAnother(std::size_t count, const IndexedWork& work, const Handler<>& then);
// All start now; the last `done` continues.
void SideBySide(std::size_t count, const IndexedWork& work, const Handler<>& then);

// The same over a copy of a list: `work` takes an entry and its `done`.
template <class Entry, class Work>
void OneAfterAnother(const std::vector<Entry>& list, Work work, const Handler<>& then) {
  OneAfterAnother(
      list.size(), [list, work](std::size_t index, const Handler<>& done) { work(list[index], done); }, then);
}

template <class Entry, class Work>
void SideBySide(const std::vector<Entry>& list, Work work, const Handler<>& then) {
  SideBySide(
      list.size(), [list, work](std::size_t index, const Handler<>& done) { work(list[index], done); }, then);
}

}  // namespace Vantle
