#include "core/random/math_util.h"

#include <cmath>

#include "base/static_store.h"
#include "core/random/random_generator.h"

namespace Vantle {
namespace {

StaticStore<RandomGenerator> processRandom;

}  // namespace

int MathUtil::Random(RandomGenerator& random, int start, int range) { return start + random.Next(range); }

bool MathUtil::DrawLots(RandomGenerator& random, int rate) {
  if (rate < 1) return false;
  if (rate >= 100) return true;
  return random.Next(100) < rate;
}

// NaN compares false both ways: without its own test it would draw, and be cast to an int, which is undefined. A rate
// that is not a number wins nothing, like a rate of 0.
bool MathUtil::DrawLots(RandomGenerator& random, float rate) {
  if (rate <= 0.0f || std::isnan(rate)) return false;
  if (rate >= 100.0f) return true;
  return random.Next(10000) < static_cast<int>(rate * 100.0f);
}

int MathUtil::Random(int start, int range) { return Random(*processRandom, start, range); }

bool MathUtil::DrawLots(int rate) { return DrawLots(*processRandom, rate); }

bool MathUtil::DrawLots(float rate) { return DrawLots(*processRandom, rate); }

double MathUtil::Truncate(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::trunc(value * scale) / scale;
}

bool MathUtil::IsDecimal(double value) { return value != std::floor(value); }

int MathUtil::Comparison(float a, float b) {
  if (a > b) return 1;
  return a < b ? -1 : 0;
}

RandomGenerator MathUtil::ProcessGenerator() { return RandomGenerator(processRandom->State()); }

RandomGenerator MathUtil::HandToBattle() {
  const RandomGenerator battles = ProcessGenerator();
  constexpr std::uint64_t battleDraws = std::uint64_t{1} << 40;  // Far more than a battle takes.
  processRandom->Skip(battleDraws);
  return battles;
}

void MathUtil::Seed(std::uint64_t seed) {
  RandomGenerator::SeedFreshGenerators(seed);
  *processRandom = RandomGenerator(~seed);
}

void MathUtil::Script(const std::vector<int>& draws) { processRandom->Script(draws); }

int MathUtil::DrawCount() { return processRandom->DrawCount(); }

}  // namespace Vantle
