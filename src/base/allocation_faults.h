// Allocations made to fail on purpose, so that tests can see that memory which runs out while a reply comes in, is read
// and is taken in still leaves the player a way on. Only the code that a reply passes through on its way in counts its
// allocations, and only once a test has armed the count; the test's own operator new asks ShouldFail.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantle::AllocationFaults {

enum class Step { Transfer, Decoding, TakeIn };

// Which ways in count: the step, and the address or the endpoint's path of the exchange.
using Filter = bool (*)(Step step, std::string_view path);

// Marks the code of one step on a reply's way in, on this thread, while it lives. Allocates nothing.
class WayIn {
 public:
  WayIn(Step step, std::string_view path) noexcept;
  ~WayIn();
  WayIn(const WayIn&) = delete;
  WayIn& operator=(const WayIn&) = delete;

 private:
  bool counts;
};

// From now on the `nth` allocation on a way in that `filter` lets through fails, once; 0 disarms.
void FailAt(uint64_t nth, Filter filter);
// Whether the armed allocation has failed since FailAt.
bool Fired();
// The allocations counted since FailAt.
uint64_t Counted();

// For operator new: whether this allocation is the one to fail. Never allocates.
bool ShouldFail() noexcept;

}  // namespace Vantle::AllocationFaults
