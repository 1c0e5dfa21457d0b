// vantle-server-load: plays many clients, and optionally take-over guessers, against stand-in servers on loopback,
// each server in turn on fresh data, and prints requests a second and reply times for each. With --probes it also
// sends one body of many chunks and holds slow connections open, and prints what the server held and answered. With
// --readers it only has that many connections take the largest bundle slowly while it times ordinary requests.
// Every part is bounded in count and time.
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "base/clock.h"
#include "base/codec/json.h"
#include "base/command_line.h"
#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "data/wire/api_credentials.h"
#include "data/wire/api_signature.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"

namespace Vantle {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;
constexpr const char* Origin = "http://vantle.test";

// A server program started on a free loopback port with a data folder of its own, killed at the end.
class Running {
 public:
  Running(const std::string& program, const std::string& account) : folder(Files::MakeTemporaryDirectory()) {
    int output[2];
    Require(pipe(output) == 0, "no pipe");
    process = fork();
    if (process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // Ends with this program, however it ends.
      dup2(output[1], STDOUT_FILENO);
      const int quiet = open("/dev/null", O_WRONLY);  // Its log of every refusal.
      dup2(quiet, STDERR_FILENO);
      close(output[0]);
      execl(program.c_str(), program.c_str(), "--port", "0", "--data", folder.c_str(), "--account", account.c_str(),
            nullptr);
      _exit(127);
    }
    close(output[1]);
    std::string said;
    char byte;
    while (said.find('\n') == said.npos && read(output[0], &byte, 1) == 1) said += byte;
    close(output[0]);
    const size_t colon = said.rfind(':');
    Require(said.starts_with("listening on") && colon != said.npos, program + " did not start: " + said);
    port = std::stoi(said.substr(colon + 1));
  }
  ~Running() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    Files::Remove(folder);
  }

  int PeakMegabytes() const {
    std::ifstream status(Format("/proc/{0}/status", process));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;
    }
    return -1;
  }

  const std::string folder;
  pid_t process = -1;
  int port = 0;
};

// One player of the API over HTTP, with its own connection.
class Player {
 public:
  explicit Player(int port) : http("127.0.0.1", port) {
    http.set_connection_timeout(10);
    http.set_read_timeout(15);
    const auto config = Send<GameConfigRequestDto>({});
    secret = ApiSignature::DeriveSecret(secret, config.serverSecretKey);
  }

  void Join() {
    const std::string uuId = Send<CreateUniqueKeyRequestDto>({}).uuId;
    session = Send<LoginRequestDto>({{}, uuId}).sessionKey;
    Require(!session.empty(), "the login failed");
  }

  template <class Request>
  typename Request::Response Send(const Request& request) {
    const std::string body = ToJson(request), path = Request::Path;
    const ApiHeaderDto header{.AppId = ApiCredentials::AppId(),
                              .AuthNonce = ToText(++nonce) + "-" + ToText(reinterpret_cast<uintptr_t>(this)),
                              .AuthTimestamp = ToText(Clock::UnixMilliseconds()),
                              .AuthToken = session};
    const std::string url = ApiSignature::ApiRoot + path;
    const std::string authorization =
        ApiSignature::FormatAuthorization(header, ApiSignature::Create(header, body, Origin + url, secret));
    const auto reply = http.Post(url, {{"Authorization", authorization}}, body, "application/json");
    if (!reply || reply->status != 200) return {{.resultCode = -1}};
    return FromJson<typename Request::Response>(reply->body);
  }

  httplib::Client http;
  std::string secret = ApiCredentials::AuthSecretKey();
  std::string session;
  int nonce = 0;
};

struct Figures {
  size_t requests = 0;
  double perSecond = 0;
  double p50 = 0, p95 = 0, p99 = 0;  // Milliseconds.
  int errors = 0;
  int guesses = 0;
};

// Each player sends `requests`, a write among each four, while the guessers try wrong passwords for one key. The
// players stop early once `most` has passed.
Figures Load(int port, std::vector<std::unique_ptr<Player>>& players, int requests, int guessers,
             const std::string& backupKey, std::chrono::seconds most) {
  std::vector<std::vector<double>> times(players.size());
  std::atomic<int> errors = 0, guesses = 0;
  std::atomic<bool> done = false;
  std::vector<std::jthread> guessing;
  for (int guesser = 0; guesser < guessers; ++guesser) {
    guessing.emplace_back([&, guesser] {
      Player player(port);
      for (int guess = 0; !done && guess < 100'000; ++guess) {
        player.Send(GetBackupUserRequestDto{{}, 1, backupKey, Format("guess-{0}-{1}", guesser, guess)});
        ++guesses;
      }
    });
  }
  std::this_thread::sleep_for(200ms);  // The guessers are at work before the players start.
  const Steady::time_point start = Steady::now();
  {
    std::vector<std::jthread> playing;
    for (size_t index = 0; index < players.size(); ++index) {
      playing.emplace_back([&, index] {
        Player& player = *players[index];
        for (int request = 0; request < requests && Steady::now() - start < most; ++request) {
          const Steady::time_point sent = Steady::now();
          int code = 0;
          if (request % 4 == 0) {
            code = player.Send(SaveProfileRequestDto{{}, "ロード", Format("{0}", request)}).resultCode;
          } else if (request % 4 == 1) {
            code = player.Send(SupportUserListRequestDto{{}, 1}).resultCode;
          } else {
            code = player.Send(GetMyOrdersRequestDto{}).resultCode;
          }
          times[index].push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
          if (code != 0) ++errors;
        }
      });
    }
  }
  const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
  done = true;
  guessing.clear();

  std::vector<double> all;
  for (const auto& each : times) all.insert(all.end(), each.begin(), each.end());
  std::ranges::sort(all);
  const auto at = [&](double share) { return all[std::min(all.size() - 1, static_cast<size_t>(share * all.size()))]; };
  return {all.size(), all.size() / seconds, at(0.50), at(0.95), at(0.99), errors, guesses};
}

bool SendAll(int socket, const std::string& bytes) {
  return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// With a receive buffer of that size, if given.
int Connect(int port, int receiveBuffer = 0) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (receiveBuffer) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  Require(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  const timeval most{.tv_sec = 10, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &most, sizeof most);
  return socket;
}

// One unsigned login of `megabytes` chunks of 1 MB: what the server's memory peaked at before and after.
std::pair<int, int> ChunkedProbe(const Running& server, int megabytes) {
  const int before = server.PeakMegabytes();
  const int socket = Connect(server.port);
  bool sending = SendAll(socket,
                         "POST /api/v1/user/login HTTP/1.1\r\nHost: vantle.test\r\n"
                         "Transfer-Encoding: chunked\r\nContent-Type: application/json\r\n\r\n");
  const std::string chunk = "100000\r\n" + std::string(1 << 20, ' ') + "\r\n";
  for (int count = 0; count < megabytes && sending; ++count) sending = SendAll(socket, chunk);
  if (sending) SendAll(socket, "0\r\n\r\n");
  char answer[64];
  const timeval most{.tv_sec = 10, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &most, sizeof most);
  recv(socket, answer, sizeof answer, 0);
  close(socket);
  return {before, server.PeakMegabytes()};
}

// Times `count` ordinary requests one after another, `apart`, each given up after 10 s: how many were answered, and
// the slowest time in milliseconds.
std::pair<int, double> TimeOrdinary(const Running& server, int count, std::chrono::milliseconds apart) {
  int answered = 0;
  double slowest = 0;
  for (int request = 0; request < count; ++request) {
    httplib::Client client("127.0.0.1", server.port);
    client.set_connection_timeout(10);
    client.set_read_timeout(10);
    const Steady::time_point sent = Steady::now();
    const auto reply = client.Get("/domain.txt");
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
    if (reply && reply->status == 200) ++answered;
    std::this_thread::sleep_for(apart);
  }
  return {answered, slowest};
}

// `count` connections send a header line each `every` for `during`; meanwhile ordinary requests are timed, each
// given up after 10 s. Answers how many of those were answered, and their slowest time in milliseconds.
std::pair<int, double> SlowProbe(const Running& server, int count, std::chrono::milliseconds every,
                                 std::chrono::seconds during, int ordinary) {
  std::vector<int> slow;
  for (int index = 0; index < count; ++index) {
    slow.push_back(Connect(server.port));
    SendAll(slow.back(), "GET /domain.txt HTTP/1.1\r\nHost: vantle.test\r\n");
  }
  std::jthread trickle([&](std::stop_token stop) {
    for (const Steady::time_point end = Steady::now() + during; Steady::now() < end && !stop.stop_requested();) {
      std::this_thread::sleep_for(every);
      for (const int connection : slow) SendAll(connection, "X-Slow: 1\r\n");
    }
  });
  std::this_thread::sleep_for(500ms);
  const auto answers = TimeOrdinary(server, ordinary, 0s);
  trickle.request_stop();
  trickle.join();
  for (const int connection : slow) close(connection);
  return answers;
}

// `idle` connections that send nothing and `slow` ones that send a header line each 2 s, opened anew as the server
// closes them, for `during`; meanwhile `ordinary` requests are timed one after another, each given up after 10 s.
// Answers how many of those were answered, and their slowest time in milliseconds.
std::pair<int, double> CrowdProbe(const Running& server, int idle, int slow, std::chrono::seconds during,
                                  int ordinary) {
  std::vector<int> crowd;
  for (int index = 0; index < idle + slow; ++index) {
    crowd.push_back(Connect(server.port));
    if (index >= idle) SendAll(crowd.back(), "GET /domain.txt HTTP/1.1\r\nHost: vantle.test\r\n");
  }
  std::jthread keep([&](std::stop_token stop) {
    for (const Steady::time_point end = Steady::now() + during; Steady::now() < end && !stop.stop_requested();) {
      std::this_thread::sleep_for(2s);
      for (size_t index = 0; index < crowd.size(); ++index) {
        const bool isSlow = static_cast<int>(index) >= idle;
        char bytes[512];
        // A connection that the server closed comes back, as a crowd's would.
        if (recv(crowd[index], bytes, sizeof bytes, MSG_DONTWAIT) == 0) {
          close(crowd[index]);
          crowd[index] = Connect(server.port);
          if (isSlow) SendAll(crowd[index], "GET /domain.txt HTTP/1.1\r\nHost: vantle.test\r\n");
        } else if (isSlow) {
          SendAll(crowd[index], "X-Slow: 1\r\n");
        }
      }
    }
  });
  std::this_thread::sleep_for(500ms);
  const auto answers = TimeOrdinary(server, ordinary, 1s);
  keep.request_stop();
  keep.join();
  for (const int connection : crowd) close(connection);
  return answers;
}

// The largest bundle that a server program serves: its name and size.
std::pair<std::string, uintmax_t> LargestBundle(const std::string& program) {
  std::pair<std::string, uintmax_t> largest;
  const auto folder = std::filesystem::path(program).parent_path().parent_path() / "share/served/bundles";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.file_size() > largest.second) largest = {file.path().filename().string(), file.file_size()};
  }
  Require(largest.second > 0, "no bundles in " + folder.string());
  return largest;
}

struct ReaderFigures {
  int answered = 0;
  std::vector<double> times;  // Milliseconds, in the order sent.
  int readersCut = 0;
};

// `readers` connections ask for `path` through a receive buffer of 2 KB and take 8 KB of it each 8 s, beside `idle`
// connections that send nothing (opened again as the server closes them); meanwhile `ordinary` requests are timed,
// one a second, each given up after 10 s.
ReaderFigures ReaderProbe(const Running& server, const std::string& path, int readers, int idle, int ordinary) {
  std::vector<int> reading, crowd;
  for (int index = 0; index < readers; ++index) {
    reading.push_back(Connect(server.port, 2 << 10));
    SendAll(reading.back(), "GET /bundles/" + path + " HTTP/1.1\r\nHost: vantle.test\r\n\r\n");
  }
  for (int index = 0; index < idle; ++index) crowd.push_back(Connect(server.port));
  // Takes up to `most` bytes of what has come: false once the server has closed the connection.
  const auto take = [](int socket, size_t most) {
    char bytes[8 << 10];
    for (size_t taken = 0; taken < most;) {
      const ssize_t count = recv(socket, bytes, std::min(sizeof bytes, most - taken), MSG_DONTWAIT);
      if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return false;
      if (count < 0) break;
      taken += static_cast<size_t>(count);
    }
    return true;
  };
  std::vector<bool> cut(reading.size());
  std::jthread keep([&](std::stop_token stop) {
    for (Steady::time_point next = Steady::now(); !stop.stop_requested(); std::this_thread::sleep_for(100ms)) {
      for (int& connection : crowd) {
        if (take(connection, 1)) continue;
        close(connection);
        connection = Connect(server.port);
      }
      if (Steady::now() < next) continue;
      for (size_t index = 0; index < reading.size(); ++index) {
        if (!cut[index]) cut[index] = !take(reading[index], 8 << 10);
      }
      next += 8s;
    }
  });
  ReaderFigures figures;
  for (int request = 0; request < ordinary; ++request) {
    const auto [answered, time] = TimeOrdinary(server, 1, 0s);
    figures.answered += answered;
    figures.times.push_back(time);
    std::this_thread::sleep_for(1s);
  }
  keep.request_stop();
  keep.join();
  for (const int connection : reading) close(connection);
  for (const int connection : crowd) close(connection);
  figures.readersCut = static_cast<int>(std::ranges::count(cut, true));
  return figures;
}

int Run(const std::vector<std::string>& programs, const std::string& account, int clients, int requests, int guessers,
        bool probes, int readers, std::chrono::seconds most) {
  if (readers == 0) {
    std::cout << Format(
        "{0} clients x {1} requests (a write among each four) on {3} accounts; then the same with {2} guessers\n",
        clients, requests, guessers, account);
  }
  for (const std::string& program : programs) {
    std::cout << "\n" << program << std::endl;
    if (readers > 0) {
      const auto [bundle, size] = LargestBundle(program);
      for (const int idle : {0, 1000}) {
        const Running server(program, "ready");
        const ReaderFigures figures = ReaderProbe(server, bundle, readers, idle, 10);
        std::vector<double> sorted = figures.times;
        std::ranges::sort(sorted);
        std::string each;
        for (const double time : figures.times) each += Format(" {0:f0}", time);
        std::cout << Format(
                         "  {0} readers of {1} ({2:f1} MB), 8 KB each 8 s through 2 KB, beside {3} idle connections: "
                         "{4} of 10 requests answered, median {5:f0} ms, slowest {6:f0} ms (each:{7} ms), readers cut "
                         "{8}, peak memory {9} MB",
                         readers, bundle, static_cast<double>(size) / 1e6, idle, figures.answered,
                         sorted[sorted.size() / 2], sorted.back(), each, figures.readersCut, server.PeakMegabytes())
                  << std::endl;
      }
      continue;
    }
    {
      const Running server(program, account);
      std::vector<std::unique_ptr<Player>> players;
      for (int index = 0; index < clients; ++index) {
        players.push_back(std::make_unique<Player>(server.port));
        players.back()->Join();
      }
      Player owner(server.port);
      owner.Join();
      const std::string key = owner.Send(GenerateBackupKeyRequestDto{{}, 1, "clockwork-owl"}).backupKey;
      for (const int withGuessers : {0, guessers}) {
        const Figures figures = Load(server.port, players, requests, withGuessers, key, most);
        std::cout << Format(
                         "  guessers {0}: {1} requests, {2:f0} a second, p50 {3:f1} ms, p95 {4:f1} ms, p99 {5:f1} ms, "
                         "errors {6}, guesses {7}",
                         withGuessers, figures.requests, figures.perSecond, figures.p50, figures.p95, figures.p99,
                         figures.errors, figures.guesses)
                  << std::endl;
      }
    }
    if (!probes) continue;
    {
      const Running server(program, "ready");
      const auto [before, after] = ChunkedProbe(server, 256);
      std::cout << Format("  256 chunks of 1 MB, unsigned: peak memory {0} MB before, {1} MB after", before, after)
                << std::endl;
    }
    {
      const Running server(program, "ready");
      const auto [answered, slowest] = SlowProbe(server, 64, 3s, 12s, 5);
      std::cout << Format(
                       "  64 connections sending a header line each 3 s: {0} of 5 requests answered, slowest {1:f0} ms",
                       answered, slowest)
                << std::endl;
    }
    {
      const Running server(program, "ready");
      const auto [answered, slowest] = CrowdProbe(server, 600, 300, 20s, 10);
      std::cout << Format(
                       "  600 idle connections and 300 sending a header line each 2 s: {0} of 10 requests answered, "
                       "slowest {1:f0} ms, peak memory {2} MB",
                       answered, slowest, server.PeakMegabytes())
                << std::endl;
    }
  }
  return 0;
}

}  // namespace
}  // namespace Vantle

int main(int argc, char** argv) try {
  using namespace Vantle;
  std::vector<std::string> programs;
  int clients = 50, requests = 200, guessers = 8;
  bool probes = false;
  int readers = 0;
  int mostSeconds = 60;
  std::string account = "ready";
  CLI::App options("Loads stand-in servers on loopback, one after another, and prints their figures.",
                   "vantle-server-load");
  options.add_option("servers", programs, "Server programs to load in turn")->required()->check(CLI::ExistingFile);
  options.add_option("--clients", clients, "Players at once")->check(CLI::Range(1, 200));
  options.add_option("--account", account, "New players start as this prepared account (ready, hoarder, ...)");
  options.add_option("--requests", requests, "Requests of each player")->check(CLI::Range(1, 2000));
  options.add_option("--guessers", guessers, "Take-over guessers in the second round")->check(CLI::Range(0, 32));
  options.add_option("--most-seconds", mostSeconds, "Ends a round early after so many seconds")
      ->check(CLI::Range(1, 600));
  options.add_flag("--probes", probes, "Also send a body of many chunks, and hold slow connections open");
  options
      .add_option("--readers", readers,
                  "Only this many slow readers of the largest bundle, alone and beside 1,000 idle connections, while "
                  "ordinary requests are timed")
      ->check(CLI::Range(1, 500));
  if (const auto exitCode = ReadCommandLine(options, argc, argv)) return *exitCode;
  std::signal(SIGPIPE, SIG_IGN);
  return Run(programs, account, clients, requests, guessers, probes, readers, std::chrono::seconds(mostSeconds));
} catch (const std::exception& error) {
  std::cerr << "vantle-server-load: " << error.what() << "\n";
  return 1;
}
