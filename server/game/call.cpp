#include "server/game/call.h"

#include <random>

namespace Vantle::Server {

int Call::Roll(int count) {
  // Each draw moves the dice on by one step, also when two requests draw at once.
  uint64_t seed = dice.load();
  std::mt19937_64 generator(seed);
  while (!dice.compare_exchange_weak(seed, generator())) generator.seed(seed);
  return std::uniform_int_distribution(0, count - 1)(generator);
}

std::string Call::HashPassword(const std::string& password, const std::string& salt) const {
  if (!prepared || prepared->password != password || prepared->salt != salt) throw HashNeeded{password, salt};
  return prepared->hash;
}

std::string Call::NewSalt() const { return prepared ? prepared->salt : NewKey(); }

}  // namespace Vantle::Server
