#include "base/allocation_faults.h"

#include <atomic>

namespace Vantle::AllocationFaults {
namespace {

// The ways in run on the main thread, but an allocation may be asked for on any.
std::atomic<Filter> armedFilter = nullptr;
std::atomic<uint64_t> failAt = 0;
std::atomic<uint64_t> counted = 0;
std::atomic<bool> fired = false;
thread_local int depth = 0;

}  // namespace

WayIn::WayIn(Step step, std::string_view path) noexcept {
  const Filter filter = armedFilter.load();
  counts = filter != nullptr && filter(step, path);
  if (counts) ++depth;
}

WayIn::~WayIn() {
  if (counts) --depth;
}

void FailAt(uint64_t nth, Filter filter) {
  failAt = 0;
  counted = 0;
  fired = false;
  armedFilter = nth == 0 ? nullptr : filter;
  failAt = nth;
}

bool Fired() { return fired; }

uint64_t Counted() { return counted; }

bool ShouldFail() noexcept {
  if (depth == 0 || failAt.load(std::memory_order_relaxed) == 0) return false;
  if (++counted != failAt.load()) return false;
  failAt = 0;
  armedFilter = nullptr;
  fired = true;
  return true;
}

}  // namespace Vantle::AllocationFaults
