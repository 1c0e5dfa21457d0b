#include "server/game/call.h"

#include <random>

namespace Vantle::Server {

int Call::Roll(int count) {
  std::mt19937_64 generator(dice);
  dice = generator();
  return std::uniform_int_distribution(0, count - 1)(generator);
}

}  // namespace Vantle::Server
