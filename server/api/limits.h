// What the server allows a client before it refuses: the sizes and times of requests, and how often a caller may
// try what a guesser or a flood would try. Each has a default that a developer's own games and the tests live with.
#pragma once

#include <chrono>
#include <cstddef>

namespace Vantle::Server {

struct ConnectionLimits {
  std::chrono::milliseconds requestDeadline{10'000};  // From a request's first byte to its last.
  std::chrono::milliseconds idleTime{5'000};          // Before a connection's next request, or its first.
  size_t mostRequestBytes = 1 << 20;                  // Of a request's body; its head may add a little.
  // Held open at once; past it, the one that has waited longest for a request of its own is closed.
  int mostConnections = 1000;
  // Serve requests that have arrived whole. A reply waits for the disk to hold what it tells of, and meanwhile its
  // worker serves no one: so there are enough for the requests that need no wait to pass those that do. No worker
  // waits for a reply to be taken.
  int workers = 64;
  // A reply may take this long to be taken, and a second more for each `leastReplyRate` bytes that were left to send
  // once it was made: the connection of one that is slower is closed. The client gives up a download that moves not
  // at all for 30 s.
  std::chrono::milliseconds replyTime{30'000};
  size_t leastReplyRate = 4 << 10;  // Bytes a second.
  // Of the bytes that replies have left to send, those of their own (not content shared, such as a bundle that many
  // take): past it, the connection whose reply holds the most of them is closed.
  size_t mostUnsentBytes = 256 << 20;
};

struct TryLimits {
  // New accounts an address may make at once, and how soon it may make each further one.
  int newAccounts = 100;
  std::chrono::seconds newAccountTime{36};
  // Failed take-overs that an address, or a take-over key, may have before it is locked out for the lock-out.
  int failedTakeOvers = 10;
  std::chrono::seconds lockOut{15 * 60};
};

}  // namespace Vantle::Server
