#include "core/random/math_util.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "base/static_store.h"
#include "core/random/random_generator.h"

namespace Vantle {
namespace {

struct SharedRandom {
  RandomGenerator random;
  std::deque<int> script;
  int drawCount = 0;
  RandomGenerator* drawnFrom = nullptr;  // Null for `random`.

  int Draw(int range) {
    ++drawCount;
    if (script.empty()) return (drawnFrom ? *drawnFrom : random).Next(range);
    const int scripted = script.front();
    script.pop_front();
    return std::max(0, std::min(scripted, range - 1));
  }
};

StaticStore<SharedRandom> sharedRandom;

}  // namespace

int MathUtil::Random(int start, int range) { return start + sharedRandom->Draw(range); }

bool MathUtil::DrawLots(int rate) {
  if (rate < 1) return false;
  if (rate >= 100) return true;
  return sharedRandom->Draw(100) < rate;
}

bool MathUtil::DrawLots(float rate) {
  if (rate <= 0.0f || std::isnan(rate)) return false;
  if (rate >= 100.0f) return true;
  return sharedRandom->Draw(10000) < static_cast<int>(rate * 100.0f);
}

double MathUtil::Truncate(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::trunc(value * scale) / scale;
}

bool MathUtil::IsDecimal(double value) { return value != std::floor(value); }

int MathUtil::Comparison(float a, float b) {
  if (a > b) return 1;
  return a < b ? -1 : 0;
}

RandomGenerator* MathUtil::DrawFrom(RandomGenerator* generator) {
  return std::exchange(sharedRandom->drawnFrom, generator);
}

RandomGenerator MathUtil::ProcessGenerator() { return sharedRandom->random; }

RandomGenerator MathUtil::HandToBattle() {
  const RandomGenerator battles = sharedRandom->random;
  constexpr std::uint64_t battleDraws = std::uint64_t{1} << 40;  // Far more than a battle takes.
  sharedRandom->random.Skip(battleDraws);
  return battles;
}

void MathUtil::Seed(std::uint64_t seed) {
  RandomGenerator::SeedFreshGenerators(seed);
  sharedRandom->random = RandomGenerator(~seed);
  sharedRandom->script.clear();
  sharedRandom->drawCount = 0;
}

void MathUtil::Script(const std::vector<int>& draws) {
  sharedRandom->script.insert(sharedRandom->script.end(), draws.begin(), draws.end());
}

int MathUtil::DrawCount() { return sharedRandom->drawCount; }

}  // namespace Vantle
