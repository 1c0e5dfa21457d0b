// How often each caller, known by a name such as an address or a key, may do a thing: a bucket of `most` tries that
// refills one try each `every`. A caller who has used them all waits, and is refused until then. Any thread.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace Vantle::Server {

class Allowance {
 public:
  // `every` is kept exact: a most of tries above the seconds of a lock-out refills in less than a second each.
  Allowance(int most, std::chrono::duration<double> every) : most(most), every(every) {}

  // Whether `name` has a try left at `now` (Unix milliseconds).
  bool Allows(const std::string& name, int64_t now);
  // Uses one of its tries; answers whether it had one.
  bool Use(const std::string& name, int64_t now);

 private:
  struct Bucket {
    double tries = 0;
    int64_t time = 0;
  };
  Bucket& Refilled(const std::string& name, int64_t now);

  const int most;
  const std::chrono::duration<double> every;
  std::mutex mutex;
  std::map<std::string, Bucket> buckets;
};

// What guards the tries of a guesser or a flood. Each take-over allowance counts the failed ones only.
struct Allowances {
  Allowance newAccounts;   // By address.
  Allowance takeOvers;     // By address.
  Allowance takeOverKeys;  // By the key tried.
};

}  // namespace Vantle::Server
