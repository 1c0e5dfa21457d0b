#include "server/game/allowance.h"

#include <algorithm>

namespace Vantle::Server {
namespace {

// Full buckets are forgotten beyond this many, so that a stream of new names cannot fill the memory.
constexpr size_t MostRemembered = 10'000;

}  // namespace

bool Allowance::Allows(const std::string& name, int64_t now) {
  const std::lock_guard lock(mutex);
  return Refilled(name, now).tries >= 1;
}

bool Allowance::Use(const std::string& name, int64_t now) {
  const std::lock_guard lock(mutex);
  Bucket& bucket = Refilled(name, now);
  if (bucket.tries < 1) return false;
  bucket.tries -= 1;
  return true;
}

Allowance::Bucket& Allowance::Refilled(const std::string& name, int64_t now) {
  if (buckets.size() >= MostRemembered) {
    const double refillMilliseconds = every.count() * 1000 * most;
    std::erase_if(buckets, [&](const auto& entry) { return entry.second.time <= now - refillMilliseconds; });
  }
  Bucket& bucket = buckets.try_emplace(name, Bucket{static_cast<double>(most), now}).first->second;
  // A clock that goes back refills nothing.
  const double earned = static_cast<double>(std::max<int64_t>(now - bucket.time, 0)) / (every.count() * 1000);
  bucket.tries = std::min<double>(most, bucket.tries + earned);
  bucket.time = std::max(bucket.time, now);
  return bucket;
}

}  // namespace Vantle::Server
