/*
 * Chains callbacks whose progress lives in the closures themselves, shared between their copies.
 */
#include "battle/view/renderers/continuations.h"

namespace Vantle {
namespace {

void ContinueFrom(std::size_t index, std::size_t count, const IndexedWork& work, const Handler<>& then) {
  if (index == count) return then();
  // With a count of 2, the work gets 0 and then 1, and index 2 goes to `then`.
  work(index, OnlyOnce([=] { ContinueFrom(index + 1, count, work, then); }));
}

}  // namespace

Handler<> OnlyOnce(Handler<> then) {
  return [pending = std::make_shared<Handler<>>(std::move(then))] { pending->CallOnce(); };
}

Handler<> Countdown(std::size_t calls, Handler<> then) {
  return [missing = std::make_shared<std::size_t>(calls), then = std::move(then)] {
    if (--*missing == 0) then();
  };
}

void OneAfterAnother(std::size_t count, const IndexedWork& work, const Handler<>& then) {
  ContinueFrom(0, count, work, then);
}

void SideBySide(std::size_t count, const IndexedWork& work, const Handler<>& then) {
  // Without work nothing would ever call the countdown, so an empty list continues here.
  if (count == 0) return then();
  const Handler<> countOff = Countdown(count, then);
  for (std::size_t index = 0; index < count; ++index) work(index, OnlyOnce(countOff));
}

}  // namespace Vantle
