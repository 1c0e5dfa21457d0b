#pragma once

#include <cstdint>
#include <vector>

namespace Vantle {

class RandomGenerator;

// The random draws of the game, and a few numeric helpers. Main thread only. A battle's phase draws from that battle's
// own generator, so that the view, the pages and the sounds, which draw from the process's, never change what happens
// in it.
struct MathUtil {
  // From `start` to `start + range - 1`; a range of 0 gives `start`. Always takes one draw.
  static int Random(int start, int range);

  // Lotteries with a rate in percent, the second to two decimals. A certain outcome takes no draw.
  static bool DrawLots(int rate);
  static bool DrawLots(float rate);

  // Cuts toward zero to `digits` decimal places.
  static double Truncate(double value, int digits);

  // Whether `value` has a fractional part.
  static bool IsDecimal(double value);

  // 1, -1 or 0 as `a` is greater than, less than or neither against `b`.
  static int Comparison(float a, float b);

  // Until called again, draws come from `generator`, or from the process's own for null. Returns the one before.
  static RandomGenerator* DrawFrom(RandomGenerator* generator);
  // The process's own generator as it stands, for a battle to start from.
  static RandomGenerator ProcessGenerator();
  // The same, and the process's generator then moves on past every draw that battle can take, so that what the
  // battle draws is never drawn again by the process or by the next battle.
  static RandomGenerator HandToBattle();

  // The rest is for tests and the pilot; the game itself never fixes the sequence.

  // The process's generator. Also makes every RandomGenerator created later repeatable.
  static void Seed(std::uint64_t seed);

  // Queues the next draws, each counted from 0: Random(3, 5) gives 4 for a scripted 1, and DrawLots(30) wins for 0 to
  // 29. A value beyond the range of its draw counts as the highest one. When they run out the generator takes over.
  static void Script(const std::vector<int>& draws);

  // How many draws have been taken.
  static int DrawCount();
};

}  // namespace Vantle
