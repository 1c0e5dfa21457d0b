#pragma once

#include <cstdint>
#include <vector>

namespace Vantle {

// A small pseudo-random generator. MathUtil draws from the running battle's or from the process's; decoration that
// must not disturb either sequence creates one of its own.
class RandomGenerator {
 public:
  // Starts from an unpredictable state, unless SeedFreshGenerators was called.
  RandomGenerator();
  explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

  // Uniform from 0 to `range` - 1; a range of 0 gives 0. A scripted draw comes first.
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

  // The rest is for tests and the pilot; the game itself never fixes the sequence.

  // Queues the next draws, each counted from 0: a scripted 1 gives 1 for Next(5). A value beyond the range of its draw
  // counts as the highest one. A scripted draw leaves the state as it was; when they run out the state takes over.
  void Script(const std::vector<int>& draws);
  // How many draws have been taken, scripted ones included.
  int DrawCount() const { return drawCount; }

  // The same draws to come, however many were taken before.
  bool operator==(const RandomGenerator& other) const { return state == other.state && script == other.script; }

 private:
  static constexpr std::uint64_t Step = 0x9e3779b97f4a7c15;

  std::uint64_t NextBits();

  std::uint64_t state;
  std::vector<int> script;  // Last first: the next one is at the back.
  int drawCount = 0;
};

}  // namespace Vantle
