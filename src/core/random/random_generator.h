#pragma once

#include <cstdint>

namespace Vantle {

// A small pseudo-random generator. MathUtil draws from the running battle's or from the process's; decoration that
// must not disturb either sequence creates one of its own.
class RandomGenerator {
 public:
  // Starts from an unpredictable state, unless SeedFreshGenerators was called.
  RandomGenerator();
  explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

  // Uniform from 0 to `range` - 1; a range of 0 gives 0.
  int Next(int range);

  // Uniform between `min` and `max`.
  float NextFloat(float min, float max);

  // Makes every generator created from now on repeatable. For tests and the pilot.
  static void SeedFreshGenerators(std::uint64_t seed);

  // All that decides the draws to come: a generator given this state draws what this one would.
  std::uint64_t State() const { return state; }
  void SetState(std::uint64_t bits) { state = bits; }
  // As if `draws` draws had been taken.
  void Skip(std::uint64_t draws) { state += Step * draws; }

  bool operator==(const RandomGenerator&) const = default;

 private:
  static constexpr std::uint64_t Step = 0x9e3779b97f4a7c15;

  std::uint64_t NextBits();

  std::uint64_t state;
};

}  // namespace Vantle
