// HTTP exchanges that never block a frame. The stage polls them at the start of each step.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantle {

struct HttpRequest {
  std::string Method = "GET";  // Or "POST".
  std::string Url;
  std::string Body;
  std::vector<std::pair<std::string, std::string>> Headers;
  float TimeoutSeconds = 0;  // For the whole exchange; 0 for none.
};

enum class HttpFailure {
  None,
  Timeout,
  // Nothing answered at the address, so the request never left.
  Refused,
  // The connection was cut or reset after it opened, or closed without a reply.
  Cut,
  // The body was longer than an exchange takes.
  TooLarge,
  OutOfMemory,
  Other,
};

// Dropping the last pointer to an exchange cancels it.
struct HttpExchange {
  // Whether a whole body arrived with status 200.
  bool Succeeded() const { return IsDone && Failure == HttpFailure::None && Status == 200; }

  bool IsDone = false;
  float Progress = 0;  // 0 to 1.
  HttpFailure Failure = HttpFailure::None;
  std::string Error;  // Describes the failure, or a status of 400 and above; otherwise empty.
  int Status = 0;
  std::string Body;
};

struct Http {
  // Sets off at once, but never ends inside the call. Throws std::invalid_argument for anything but a well-formed http
  // or https address.
  static std::shared_ptr<HttpExchange> Start(const HttpRequest& request);
  static std::shared_ptr<HttpExchange> Get(const std::string& url, float timeoutSeconds = 0);

  static void Poll();
  static bool IsBusy();
  // Sleeps until a running exchange has something to do, at most this long.
  static void WaitForActivity(int milliseconds);
  // Sleeps until that moment, and meanwhile moves the running exchanges on as their sockets allow: between two frames
  // an exchange then takes as long as the other end, not a frame for each of its steps.
  static void PollUntil(std::chrono::steady_clock::time_point moment);

  // Connects every address of `host` to this port of 127.0.0.1. It outlasts a reset of the static stores.
  static void ConnectToLoopback(const std::string& host, int port);
  // Gives each exchange from here on the timeout that this answers for its request, in place of its own: for a harness
  // whose clock stands still while the network works, on a machine slower than a player's. Null for their own. It
  // outlasts a reset of the static stores.
  using Deadline = float (*)(const HttpRequest& request);
  static void SetDeadline(Deadline deadline);
  // Ends the running exchanges whose address contains this as if their timeout had passed: for a harness that knows
  // that the other end will not answer them in time, and need not wait for the clock.
  static void TimeOutNow(std::string_view address);
  // The longest body that an exchange takes, 256 MB unless set; a longer one fails it as TooLarge. For a test that
  // would otherwise send hundreds of megabytes. It outlasts a reset of the static stores.
  static void SetLongestBody(size_t bytes);
};

}  // namespace Vantle
