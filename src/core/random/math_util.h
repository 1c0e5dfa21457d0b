#pragma once

#include <cstdint>
#include <vector>

#include "core/random/random_generator.h"

namespace Vantle {

// The random draws of the game, and a few numeric helpers. Main thread only. A battle's rules draw from the generator
// of the battle that they run on, which they are handed; the view, the pages and the sounds draw from the process's,
// so that they never change what happens in a battle.
struct MathUtil {
  // From `start` to `start + range - 1`; a range of 0 gives `start`. Always takes one draw.
  static int Random(RandomGenerator& random, int start, int range);

  // Lotteries with a rate in percent, the second to two decimals. A certain outcome takes no draw.
  static bool DrawLots(RandomGenerator& random, int rate);
  static bool DrawLots(RandomGenerator& random, float rate);

  // The same, from the process's own generator: for what no battle decides.
  static int Random(int start, int range);
  static bool DrawLots(int rate);
  static bool DrawLots(float rate);

  // Cuts toward zero to `digits` decimal places.
  static double Truncate(double value, int digits);

  // Whether `value` has a fractional part.
  static bool IsDecimal(double value);

  // 1, -1 or 0 as `a` is greater than, less than or neither against `b`.
  static int Comparison(float a, float b);

  // The process's own generator as it stands, for a battle to start from.
  static RandomGenerator ProcessGenerator();
  // The same, and the process's generator then moves on past every draw that battle can take, so that what the
  // battle draws is never drawn again by the process or by the next battle.
  static RandomGenerator HandToBattle();

  // The rest is for tests and the pilot; the game itself never fixes the sequence.

  // The process's generator. Also makes every RandomGenerator created later repeatable.
  static void Seed(std::uint64_t seed);

  // Queues the next draws of the process's generator (RandomGenerator::Script): Random(3, 5) gives 4 for a scripted
  // 1, and DrawLots(30) wins for 0 to 29.
  static void Script(const std::vector<int>& draws);

  // How many draws have been taken from the process's generator.
  static int DrawCount();
};

}  // namespace Vantle
