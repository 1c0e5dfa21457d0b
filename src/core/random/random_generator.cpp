#include "core/random/random_generator.h"

#include <algorithm>
#include <optional>
#include <random>

#include "base/require.h"
#include "base/static_store.h"

namespace Vantle {
namespace {

// When set, fresh generators take their state from it.
StaticStore<std::optional<RandomGenerator>> seedSource;

std::uint64_t UnpredictableSeed() {
  std::random_device device;
  const std::uint64_t high = device();
  return high << 32 | device();
}

}  // namespace

RandomGenerator::RandomGenerator() : state(*seedSource ? (*seedSource)->NextBits() : UnpredictableSeed()) {}

void RandomGenerator::SeedFreshGenerators(std::uint64_t seed) { seedSource->emplace(seed); }

// SplitMix64. Unlike the standard distributions, it gives the same draws for a seed with every compiler.
std::uint64_t RandomGenerator::NextBits() {
  state += Step;
  std::uint64_t bits = state;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomGenerator::Next(int range) {
  Require(range >= 0, "a random range must not be negative");
  ++drawCount;
  if (!script.empty()) {
    const int scripted = script.back();
    script.pop_back();
    return std::max(0, std::min(scripted, range - 1));
  }
  const std::uint64_t bits = NextBits();
  return range == 0 ? 0 : static_cast<int>(bits % static_cast<std::uint64_t>(range));
}

void RandomGenerator::Script(const std::vector<int>& draws) {
  script.insert(script.begin(), draws.rbegin(), draws.rend());
}

float RandomGenerator::NextFloat(float min, float max) {
  constexpr int steps = 1 << 24;  // As many as a float can tell apart.
  return min + (max - min) * (static_cast<float>(Next(steps)) / steps);
}

}  // namespace Vantle
