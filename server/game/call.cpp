#include "server/game/call.h"

#include <random>

#include "base/require.h"

namespace Vantle::Server {

int Roll(std::atomic<uint64_t>& dice, int count) {
  Require(count > 0, "a roll of no faces");
  // Each draw moves the dice on by one step, also when two requests draw at once.
  uint64_t seed = dice.load();
  std::mt19937_64 generator(seed);
  while (!dice.compare_exchange_weak(seed, generator())) generator.seed(seed);
  // The engine's numbers are fixed by the standard, but how a standard distribution maps them is each library's own,
  // so the mapping is made here. The face is the high half of a number times the count. Of the low halves, the first
  // 2^64 mod count would make some faces come once more often than others: a number that gives one is drawn again.
  const uint64_t faces = static_cast<uint64_t>(count);
  const uint64_t uneven = (0 - faces) % faces;
  for (;;) {
    const uint64_t number = generator();
    const uint64_t low = (number & 0xffffffff) * faces;
    const uint64_t rest = (number >> 32) * faces + (low >> 32);
    if ((rest << 32 | (low & 0xffffffff)) >= uneven) return static_cast<int>(rest >> 32);
  }
}

int Call::Roll(int count) { return Server::Roll(dice, count); }

std::string Call::HashPassword(const std::string& password, const std::string& salt) const {
  if (!prepared || prepared->password != password || prepared->salt != salt) throw HashNeeded{password, salt};
  return prepared->hash;
}

std::string Call::NewSalt() const { return prepared ? prepared->salt : NewKey(); }

}  // namespace Vantle::Server
