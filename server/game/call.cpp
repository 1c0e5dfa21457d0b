#include "server/game/call.h"

#include <random>

namespace Vantle::Server {

int Call::Roll(int count) {
  std::mt19937_64 generator(dice);
  dice = generator();
  return std::uniform_int_distribution(0, count - 1)(generator);
}

std::string Call::HashPassword(const std::string& password, const std::string& salt) const {
  if (!prepared || prepared->password != password || prepared->salt != salt) throw HashNeeded{password, salt};
  return prepared->hash;
}

std::string Call::NewSalt() const { return prepared ? prepared->salt : NewKey(); }

}  // namespace Vantle::Server
