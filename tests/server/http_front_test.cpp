#include "server/api/http_front.h"

#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/api/guarded_server.h"
#include "server/test_client.h"

namespace Vantle::Server {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The server in a process of its own on a loopback port, killed at the end.
class Served {
 public:
  explicit Served(const Settings& settings) {
    int channel[2];
    Require(pipe(channel) == 0, "no pipe");
    process = fork();
    if (process == 0) {
      Serve(settings, 0, [&](int bound) { EXPECT_GT(write(channel[1], &bound, sizeof bound), 0); });
      _exit(1);
    }
    close(channel[1]);
    Require(read(channel[0], &port, sizeof port) == sizeof port, "the server did not start");
    close(channel[0]);
  }
  ~Served() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }

  // A connected socket that gives up sending after a few seconds, with a receive buffer of that size if given.
  int Connect(int receiveBuffer = 0) const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    Require(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    const timeval most{.tv_sec = 5, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &most, sizeof most);
    return socket;
  }

  // The most memory that the server has held so far, in megabytes.
  int PeakMegabytes() const {
    std::ifstream status(Format("/proc/{0}/status", process));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stoi(line.substr(6)) / 1024;
    }
    return -1;
  }

  bool Answers() const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2);
    client.set_read_timeout(2);
    const auto reply = client.Get("/domain.txt");
    return reply && reply->status == 200;
  }

  // Whether an ordinary request is answered within a second.
  bool AnswersAtOnce() const {
    const Steady::time_point sent = Steady::now();
    return Answers() && Steady::now() - sent < 1s;
  }

  pid_t process = -1;
  int port = 0;
};

bool SendAll(int socket, const std::string& bytes) {
  return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

TEST(HttpFront, ServesOnlyWhatItIsMeantTo) {
  const Served served(TestSettings(AccountKind::New));
  httplib::Client client("127.0.0.1", served.port);
  client.set_url_encode(false);
  EXPECT_EQ(client.Get("/pages/terms.html")->status, 200);
  for (const char* path : {"/server.json", "/pages/..", "/pages/../server.json", "/pages/%2e%2e%2fserver.json"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }
  EXPECT_EQ(client.Post("/control", "expire", "text/plain")->status, 404);
}

// A harness waits for a held reply only until the server says that it holds it, having applied it for a `lose`, and
// not for the time that it holds it.
TEST(HttpFront, TellsHowManyRepliesItHoldsBack) {
  Settings settings = TestSettings(AccountKind::New);
  settings.testControls = true;
  const Served served(settings);
  httplib::Client control("127.0.0.1", served.port);
  const auto held = [&] { return control.Post("/control", "held", "text/plain")->body; };
  EXPECT_EQ(held(), "0");
  for (const char* kind : {"lose", "hang"}) {
    ASSERT_EQ(control.Post("/control", Format("fault {0} /domain.txt", kind), "text/plain")->status, 200);
    std::thread([port = served.port] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(1);
      EXPECT_FALSE(client.Get("/domain.txt")) << "a held reply came";
    }).join();
  }
  const Steady::time_point asked = Steady::now();
  while (held() != "2" && Steady::now() - asked < 10s) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(held(), "2");
  EXPECT_TRUE(served.AnswersAtOnce());
}

// A body in chunks is held to the same most size as one with a length, before it is held whole.
TEST(HttpFront, ABodyTooLargeIsRefusedHoweverItIsSent) {
  const Served served(TestSettings(AccountKind::New));
  ASSERT_TRUE(served.Answers());
  const int before = served.PeakMegabytes();
  const int socket = served.Connect();
  bool sentAll = SendAll(socket,
                         "POST /api/v1/user/login HTTP/1.1\r\nHost: vantle.test\r\n"
                         "Transfer-Encoding: chunked\r\nContent-Type: application/json\r\n\r\n");
  const std::string chunk = "100000\r\n" + std::string(1 << 20, ' ') + "\r\n";
  for (int count = 0; count < 64 && sentAll; ++count) sentAll = SendAll(socket, chunk);
  if (sentAll) SendAll(socket, "0\r\n\r\n");
  char answer[64] = "";
  recv(socket, answer, sizeof answer - 1, 0);
  close(socket);

  EXPECT_TRUE(!sentAll || std::string(answer).starts_with("HTTP/1.1 413")) << answer;
  EXPECT_LT(served.PeakMegabytes() - before, 16) << "from " << before << " MB";
  EXPECT_TRUE(served.Answers());
}

// A length past the most size is refused as soon as the head has come, not once the deadline for the body has run out.
TEST(HttpFront, ALengthTooLargeIsRefusedAtOnce) {
  Settings settings = TestSettings(AccountKind::New);
  settings.connections.requestDeadline = 30s;
  const Served served(settings);
  const int socket = served.Connect();
  const timeval most{.tv_sec = 3, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &most, sizeof most);
  ASSERT_TRUE(SendAll(socket, Format("POST /api/v1/user/login HTTP/1.1\r\nHost: vantle.test\r\nContent-Length: {0}\r\n"
                                     "Content-Type: application/json\r\n\r\n",
                                     settings.connections.mostRequestBytes + 1) +
                                  "{"));
  char answer[64] = "";
  recv(socket, answer, sizeof answer - 1, 0);
  close(socket);
  EXPECT_TRUE(std::string(answer).starts_with("HTTP/1.1 413")) << answer;
  EXPECT_TRUE(served.Answers());
}

// Connections that send their request a line at a time, slower than any client, are cut at the deadline, and
// ordinary requests are answered all the while.
TEST(HttpFront, SlowConnectionsHoldNoOneUp) {
  Settings settings = TestSettings(AccountKind::New);
  settings.connections.requestDeadline = 1500ms;
  const Served served(settings);
  std::vector<int> slow;
  for (int count = 0; count < 64; ++count) {
    slow.push_back(served.Connect());
    SendAll(slow.back(), "GET /domain.txt HTTP/1.1\r\nHost: vantle.test\r\n");
  }
  const Steady::time_point start = Steady::now();
  std::jthread trickle([&](std::stop_token stop) {
    for (int line = 0; line < 20 && !stop.stop_requested(); ++line) {
      std::this_thread::sleep_for(200ms);
      for (const int connection : slow) SendAll(connection, "X-Slow: 1\r\n");
    }
  });

  for (int request = 0; request < 5; ++request) EXPECT_TRUE(served.Answers()) << request;
  // Each slow connection is answered and closed once its deadline has passed.
  std::vector<pollfd> watched;
  for (const int connection : slow) watched.push_back({connection, POLLIN, 0});
  int cut = 0;
  while (cut < std::ssize(slow) && Steady::now() - start < 4s) {
    poll(watched.data(), watched.size(), 100);
    for (pollfd& connection : watched) {
      char bytes[512];
      if (!connection.revents || recv(connection.fd, bytes, sizeof bytes, MSG_DONTWAIT) > 0) continue;
      connection.fd = -1;  // Closed by the server; poll passes it over now.
      ++cut;
    }
  }
  EXPECT_EQ(cut, std::ssize(slow));
  EXPECT_GT(Steady::now() - start, 1s);
  trickle.request_stop();
  trickle.join();
  for (const int connection : slow) close(connection);
}

// Beside a crowd of idle connections and connections that send their request a line at a time, each ordinary
// request is answered at once; the crowd's connections are closed as their time runs out.
TEST(HttpFront, ACrowdShutsOutNoOne) {
  Settings settings = TestSettings(AccountKind::New);
  settings.connections.requestDeadline = 3s;
  settings.connections.idleTime = 2s;
  const Served served(settings);
  std::vector<int> crowd;
  for (int count = 0; count < 900; ++count) {
    crowd.push_back(served.Connect());
    if (count >= 600) SendAll(crowd.back(), "GET /domain.txt HTTP/1.1\r\nHost: vantle.test\r\n");
  }
  std::jthread trickle([&](std::stop_token stop) {
    for (int line = 0; line < 8 && !stop.stop_requested(); ++line) {
      std::this_thread::sleep_for(500ms);
      for (size_t index = 600; index < crowd.size(); ++index) SendAll(crowd[index], "X-Slow: 1\r\n");
    }
  });
  for (int request = 0; request < 6; ++request) {
    const Steady::time_point sent = Steady::now();
    EXPECT_TRUE(served.Answers()) << request;
    EXPECT_LT(Steady::now() - sent, 1s) << request;
    std::this_thread::sleep_for(300ms);
  }
  trickle.request_stop();
  trickle.join();
  std::this_thread::sleep_for(1500ms);  // Past the idle time and the deadline.
  int closed = 0;
  for (const int connection : crowd) {
    char bytes[512];
    while (recv(connection, bytes, sizeof bytes, MSG_DONTWAIT) > 0) {
    }
    pollfd watched{connection, POLLIN, 0};
    closed += poll(&watched, 1, 0) == 1 && recv(connection, bytes, sizeof bytes, MSG_DONTWAIT) == 0;
    close(connection);
  }
  EXPECT_EQ(closed, 900);
}

// The largest of the content's bundles, by its path on the server.
std::string LargestBundle() {
  std::filesystem::path largest;
  for (const auto& file : std::filesystem::directory_iterator(Files::ShareDirectory() + "/served/bundles")) {
    if (largest.empty() || file.file_size() > std::filesystem::file_size(largest)) largest = file.path();
  }
  return "/bundles/" + largest.filename().string();
}

// Asks for a file through a receive buffer of that size, 2 KB unless given, and leaves it there.
int Ask(const Served& served, const std::string& path, int receiveBuffer = 2 << 10) {
  const int socket = served.Connect(receiveBuffer);
  SendAll(socket, "GET " + path + " HTTP/1.1\r\nHost: vantle.test\r\n\r\n");
  return socket;
}

// Whether the server has cut the connection off, whatever is left to read.
bool IsCut(int socket) {
  pollfd watched{socket, POLLIN, 0};
  return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLHUP | POLLERR));
}

// Takes what has come, up to `most` bytes; answers how many, or -1 once the server has closed the connection.
long Take(int socket, size_t most) {
  char bytes[8 << 10];
  long taken = 0;
  while (taken < static_cast<long>(most)) {
    const ssize_t count = recv(socket, bytes, std::min(sizeof bytes, most - taken), MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return -1;
    if (count < 0) break;
    taken += count;
  }
  return taken;
}

// How many of the sockets have bytes to read, or have been closed, within the time given.
int Answered(const std::vector<int>& sockets, Steady::duration most) {
  std::vector<pollfd> watched;
  for (const int socket : sockets) watched.push_back({socket, POLLIN, 0});
  int answered = 0;
  for (const Steady::time_point start = Steady::now();
       answered < std::ssize(sockets) && Steady::now() - start < most;) {
    poll(watched.data(), watched.size(), 100);
    for (pollfd& socket : watched) {
      if (!socket.revents) continue;
      socket.fd = -1;  // Passed over from now on.
      ++answered;
    }
  }
  return answered;
}

// A crowd of readers taking a large bundle 8 KB every 8 s holds up no one, nor does it beside 1,000 idle connections
// (opened again as the server closes them): ten ordinary requests, one a second, are each answered within a second.
// The readers share one copy of the bundle: once each has its reply, the server has grown by less than 64 MB, where
// 200 copies would take a gigabyte. The idle crowd's cost is measured after that, for each connection that it opened:
// past 1,000 connections the server closes an idle one for each newcomer, so the crowd opens some 2,000 a second, and
// the sanitizer keeps what each closed one had taken, some 2 KB, for a while before it gives it out again. So each
// connection opened may add 6 KB, and the ordinary requests 4 MB.
TEST(HttpFront, SlowReadersHoldUpNoOne) {
  const std::string path = LargestBundle();
  ASSERT_GT(std::filesystem::file_size(Files::ShareDirectory() + "/served" + path), 4 << 20);
  for (const int idle : {0, 1000}) {
    const Served served(TestSettings(AccountKind::New));
    ASSERT_TRUE(served.Answers());
    const int before = served.PeakMegabytes();
    std::vector<int> readers, crowd;
    for (int count = 0; count < 200; ++count) readers.push_back(Ask(served, path));
    EXPECT_EQ(Answered(readers, 5s), 200) << "readers had no reply after 5 s";
    const int readersCost = served.PeakMegabytes() - before;
    EXPECT_LT(readersCost, 64) << "from " << before << " MB";

    long opened = 0;
    for (; opened < idle; ++opened) crowd.push_back(served.Connect());
    std::jthread reading([&](std::stop_token stop) {
      for (Steady::time_point next = Steady::now(); !stop.stop_requested(); std::this_thread::sleep_for(100ms)) {
        for (int& connection : crowd) {
          if (Take(connection, 1) >= 0) continue;
          close(connection);
          connection = served.Connect();
          ++opened;
        }
        if (Steady::now() < next) continue;
        for (const int connection : readers) Take(connection, 8 << 10);
        next += 8s;
      }
    });
    for (int request = 0; request < 10; ++request) {
      EXPECT_TRUE(served.AnswersAtOnce()) << request << " beside " << idle << " idle";
      std::this_thread::sleep_for(1s);
    }
    reading.request_stop();
    reading.join();
    int cut = 0;
    for (const int connection : readers) cut += Take(connection, 1) < 0;
    EXPECT_EQ(cut, 0) << "readers within their time were cut off";
    const int crowdCost = served.PeakMegabytes() - before - readersCost;
    EXPECT_LT(crowdCost, 4 + opened * 6 / 1024) << "beside " << idle << " idle, which opened " << opened;
    for (const int connection : readers) close(connection);
    for (const int connection : crowd) close(connection);
  }
}

// A reply that the other end does not take is cut off after its own deadline, which grows with its size at the least
// rate, and one taken faster than that is sent whole, however long it takes beyond the reply's time.
TEST(HttpFront, AReplyHasADeadlineOfItsOwnAndALeastRate) {
  Settings settings = TestSettings(AccountKind::New);
  settings.connections.replyTime = 500ms;
  settings.connections.leastReplyRate = 1 << 20;
  const Served served(settings);
  const std::string path = LargestBundle();
  const long size = static_cast<long>(std::filesystem::file_size(Files::ShareDirectory() + "/served" + path));
  ASSERT_GT(size, 4 << 20);
  const int stalled = Ask(served, path), steady = Ask(served, path, 64 << 10);
  const Steady::time_point start = Steady::now();
  std::optional<Steady::duration> cutAfter, takenAfter;
  long taken = 0;
  while ((!cutAfter || !takenAfter) && Steady::now() - start < 12s) {
    if (!cutAfter && IsCut(stalled)) cutAfter = Steady::now() - start;
    const long each = takenAfter ? 0 : Take(steady, 48 << 10);  // About 3 MB a second.
    ASSERT_GE(each, 0) << "the steady reader was cut off after " << taken << " bytes";
    if ((taken += each) > size && !takenAfter) takenAfter = Steady::now() - start;
    std::this_thread::sleep_for(16ms);
  }
  ASSERT_TRUE(takenAfter) << "the steady reader took " << taken << " bytes of " << size;
  EXPECT_GT(*takenAfter, 1s);
  ASSERT_TRUE(cutAfter) << "the stalled reader was never cut off";
  // 0.5 s and a second for each MB, less what the sockets' buffers took at once.
  EXPECT_GT(*cutAfter, 1500ms);
  EXPECT_LT(*cutAfter, 8s);
  close(stalled);
  close(steady);
  EXPECT_TRUE(served.Answers());
}

// Where a request gathered so far ends, however its body is framed: after it may come the start of the next.
TEST(HttpFront, ARequestIsWholeWhenItsFramingSaysSo) {
  enum Kind { Partial, Whole, Unreadable };
  const std::string head = "POST /api/v1/x HTTP/1.1\r\nHost: vantle.test\r\n";
  const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
  const std::vector<std::pair<std::string, Kind>> cases = {
      {"GET /domain.txt HTTP/1.1\r\nHost: vantle.test", Partial},
      {"GET /domain.txt HTTP/1.1\r\nHost: vantle.test\r\n\r\n", Whole},
      {head + "Content-Length: 5\r\n\r\nabcd", Partial},
      {head + "content-length: 5\r\n\r\nabcde", Whole},
      {head + "Content-Length: lots\r\n\r\n", Unreadable},
      {chunked + "5\r\nabcde\r\n", Partial},
      {chunked + "5\r\nabcde\r\n0\r\n", Partial},
      {chunked + "5;x=1\r\nabcde\r\n0\r\n\r\n", Whole},
      {chunked + "0\r\nX-Trailer: 1\r\n\r\n", Whole},
      {chunked + "zz\r\n", Unreadable},
  };
  for (const auto& [request, kind] : cases) {
    const std::string received = request + (kind == Partial ? "" : "GET /");
    const std::optional<size_t> end = kind == Partial ? std::nullopt
                                      : kind == Whole ? std::optional(request.size())
                                                      : std::optional(received.size());
    EXPECT_EQ(RequestEnd(received), end) << request;
  }
}

}  // namespace
}  // namespace Vantle::Server
