#include "server/api/guarded_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "base/format.h"
#include "base/text.h"

namespace Vantle::Server {
namespace {

using Steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t MostHeadBytes = 64 << 10;  // The request line and the headers.
constexpr milliseconds WriteTime{10'000};   // For each part of a reply that the other end does not take.
constexpr milliseconds SweepTime{50};       // How often deadlines are looked at.
constexpr size_t MostRequestsPerConnection = 1000;

// Whether the request that this thread serves ran past the most size, so that its refusal can say so.
thread_local bool requestTooLarge = false;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

std::optional<size_t> ParseHex(std::string_view digits) {
  size_t value = 0;
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  for (const char digit : digits) {
    const int place = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                      : digit >= 'a' && digit <= 'f'                  ? digit - 'a' + 10
                      : digit >= 'A' && digit <= 'F'                  ? digit - 'A' + 10
                                                                      : -1;
    if (place < 0) return std::nullopt;
    value = value * 16 + static_cast<size_t>(place);
  }
  return value;
}

// One request gathered whole, served from memory; the reply goes straight to the socket.
class GatheredStream final : public httplib::Stream {
 public:
  GatheredStream(int socket, std::string_view request) : fd(socket), request(request) {}

  bool is_readable() const override { return read_ < request.size(); }
  bool is_writable() const override {
    pollfd watched{fd, POLLOUT, 0};
    int ready;
    do {
      ready = poll(&watched, 1, static_cast<int>(WriteTime.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & POLLOUT);
  }

  ssize_t read(char* into, size_t size) override {
    if (read_ == request.size()) return -1;
    const size_t count = std::min(size, request.size() - read_);
    std::copy_n(request.data() + read_, count, into);
    read_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, size_t size) override {
    for (;;) {
      const ssize_t sent = send(fd, from, size, MSG_NOSIGNAL);
      if (sent >= 0 || (errno != EAGAIN && errno != EINTR)) return sent;
      if (!is_writable()) return -1;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
  socket_t socket() const override { return fd; }

 private:
  template <class Ask>
  void Address(Ask ask, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char text[INET6_ADDRSTRLEN] = "";
    if (ask(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    if (address.ss_family == AF_INET) {
      const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
      inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
      port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
      inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
      port = ntohs(v6.sin6_port);
    }
    ip = text;
  }

  const int fd;
  const std::string_view request;
  size_t read_ = 0;
};

// How a request's body is framed, as its head says: the head's length, and the body's length or else chunks.
struct Framing {
  size_t bodyStart = 0;
  std::optional<size_t> length;
  bool chunked = false;
  bool unreadable = false;
};

std::optional<Framing> FramingOf(std::string_view received) {
  const size_t headEnd = received.find("\r\n\r\n");
  if (headEnd == received.npos) return std::nullopt;
  Framing framing{.bodyStart = headEnd + 4};
  for (size_t line = received.find("\r\n") + 2; line < headEnd;) {
    const size_t lineEnd = received.find("\r\n", line);
    const std::string_view header = received.substr(line, lineEnd - line);
    line = lineEnd + 2;
    const size_t colon = header.find(':');
    if (colon == header.npos) continue;
    const std::string name = Lowered(Trim(header.substr(0, colon)));
    const std::string_view value = Trim(header.substr(colon + 1));
    if (name == "transfer-encoding") framing.chunked = Lowered(value).find("chunked") != std::string::npos;
    if (name == "content-length") {
      const std::optional<int> parsed = ParseInt(value);
      if (!parsed || *parsed < 0)
        framing.unreadable = true;
      else
        framing.length = static_cast<size_t>(*parsed);
    }
  }
  return framing;
}

}  // namespace

bool DeclaresMoreThan(std::string_view received, size_t most) {
  const std::optional<Framing> framing = FramingOf(received);
  return framing && !framing->chunked && framing->length.value_or(0) > most;
}

std::optional<size_t> RequestEnd(std::string_view received) {
  const std::optional<Framing> framing = FramingOf(received);
  if (!framing) return std::nullopt;
  if (framing->unreadable) return received.size();
  const size_t bodyStart = framing->bodyStart;
  if (!framing->chunked) {
    const size_t end = bodyStart + framing->length.value_or(0);
    return end <= received.size() ? std::optional(end) : std::nullopt;
  }
  // Chunks: a size in hexadecimal (and maybe extensions), the bytes, an empty line; a size of 0 ends the body, after
  // trailers that end with an empty line.
  for (size_t at = bodyStart;;) {
    const size_t sizeEnd = received.find("\r\n", at);
    if (sizeEnd == received.npos) return std::nullopt;
    const std::string_view sizeLine = received.substr(at, sizeEnd - at);
    const std::optional<size_t> size = ParseHex(Trim(sizeLine.substr(0, sizeLine.find(';'))));
    if (!size) return received.size();
    if (*size == 0) {
      const size_t trailers = sizeEnd + 2;
      if (received.size() < trailers + 2) return std::nullopt;
      if (received.substr(trailers, 2) == "\r\n") return trailers + 2;
      const size_t trailersEnd = received.find("\r\n\r\n", trailers);
      return trailersEnd == received.npos ? std::nullopt : std::optional(trailersEnd + 4);
    }
    at = sizeEnd + 2 + *size + 2;
    if (at > received.size()) return std::nullopt;
  }
}

class GuardedServer::Connections {
 public:
  Connections(GuardedServer& server, const ConnectionLimits& limits)
      : server(server), limits(limits), poller(epoll_create1(EPOLL_CLOEXEC)) {
    waiter = std::jthread([this](std::stop_token stop) { Wait(stop); });
    for (int count = 0; count < limits.workers; ++count)
      workers.emplace_back([this](std::stop_token stop) { Work(stop); });
  }

  ~Connections() {
    {
      const std::lock_guard lock(mutex);
      for (std::jthread& worker : workers) worker.request_stop();
      waiter.request_stop();
      ready.notify_all();
    }
    workers.clear();
    waiter = {};
    for (auto& [id, connection] : open) Close(*connection);
    close(poller);
  }

  // Takes a connection that has just been accepted.
  void Add(int socket) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    const std::lock_guard lock(mutex);
    if (std::ssize(open) >= limits.mostConnections) MakeRoom();
    const uint64_t id = ++lastId;
    auto connection = std::make_unique<Connection>(Connection{.fd = socket, .id = id});
    Idle(*connection);
    Arm(*connection, EPOLL_CTL_ADD);
    open.emplace(id, std::move(connection));
  }

 private:
  struct Connection {
    int fd = -1;
    uint64_t id = 0;
    std::string received;  // Of requests not yet served.
    Steady::time_point deadline;
    bool waitsForRest = false;  // A request has begun: the deadline is that of the request, not of the idle time.
    bool busy = false;          // With a worker, which alone touches it then.
    bool tooLarge = false;
    size_t served = 0;
  };

  void Idle(Connection& connection) {
    connection.waitsForRest = false;
    connection.deadline = Steady::now() + limits.idleTime;
  }

  void Arm(const Connection& connection, int how) {
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT, .data = {.u64 = connection.id}};
    epoll_ctl(poller, how, connection.fd, &event);
  }

  void Close(Connection& connection) {
    epoll_ctl(poller, EPOLL_CTL_DEL, connection.fd, nullptr);
    ::shutdown(connection.fd, SHUT_RDWR);
    close(connection.fd);
  }

  // Under the mutex. The connection that has waited longest for a request is closed; one with a worker is left.
  void MakeRoom() {
    auto oldest = open.end();
    for (auto each = open.begin(); each != open.end(); ++each) {
      if (!each->second->busy && (oldest == open.end() || each->second->deadline < oldest->second->deadline))
        oldest = each;
    }
    if (oldest == open.end()) return;
    Close(*oldest->second);
    open.erase(oldest);
  }

  // The one thread that waits on every connection.
  void Wait(const std::stop_token& stop) {
    epoll_event events[256];
    while (!stop.stop_requested()) {
      const int count = epoll_wait(poller, events, std::size(events), static_cast<int>(SweepTime.count()));
      const std::lock_guard lock(mutex);
      for (int index = 0; index < count; ++index) {
        const auto found = open.find(events[index].data.u64);
        if (found != open.end() && !found->second->busy) Receive(found);
      }
      Sweep();
    }
  }

  // Under the mutex: reads what has arrived, and hands a whole request to a worker.
  void Receive(std::map<uint64_t, std::unique_ptr<Connection>>::iterator found) {
    Connection& connection = *found->second;
    const size_t allowed = MostHeadBytes + limits.mostRequestBytes;
    char bytes[16 << 10];
    bool ended = false;
    while (connection.received.size() < allowed) {
      const ssize_t count = recv(connection.fd, bytes, std::min(sizeof bytes, allowed - connection.received.size()), 0);
      if (count > 0) {
        if (!connection.waitsForRest) {
          connection.waitsForRest = true;
          connection.deadline = Steady::now() + limits.requestDeadline;
        }
        connection.received.append(bytes, static_cast<size_t>(count));
        continue;
      }
      ended = count == 0 || (errno != EAGAIN && errno != EINTR);
      break;
    }
    if (RequestEnd(connection.received)) {
      Hand(connection);
    } else if (connection.received.size() >= allowed ||
               DeclaresMoreThan(connection.received, limits.mostRequestBytes)) {
      // Refused as soon as its head says so, rather than once as much of its body has come as may be held.
      connection.tooLarge = true;
      Hand(connection);
    } else if (ended) {
      Close(connection);
      open.erase(found);
    } else {
      Arm(connection, EPOLL_CTL_MOD);
    }
  }

  // Under the mutex: closes connections that have waited past their time. A request begun is handed over as it is,
  // to be refused.
  void Sweep() {
    const Steady::time_point now = Steady::now();
    for (auto each = open.begin(); each != open.end();) {
      Connection& connection = *each->second;
      if (connection.busy || connection.deadline > now) {
        ++each;
      } else if (connection.waitsForRest && !connection.received.empty()) {
        Hand(connection);
        ++each;
      } else {
        Close(connection);
        each = open.erase(each);
      }
    }
  }

  void Hand(Connection& connection) {
    connection.busy = true;
    handed.push_back(&connection);
    ready.notify_one();
  }

  void Work(const std::stop_token& stop) {
    for (;;) {
      std::unique_lock lock(mutex);
      ready.wait(lock, [&] { return stop.stop_requested() || !handed.empty(); });
      if (stop.stop_requested()) return;
      Connection& connection = *handed.front();
      handed.pop_front();
      lock.unlock();
      const bool keep = Serve(connection);
      lock.lock();
      connection.busy = false;
      if (keep) {
        Arm(connection, EPOLL_CTL_MOD);
      } else {
        Close(connection);
        open.erase(connection.id);
      }
    }
  }

  // Serves the requests gathered whole, one after another; answers whether the connection stays open.
  bool Serve(Connection& connection) {
    for (;;) {
      const std::optional<size_t> end = RequestEnd(connection.received);
      const bool overrun = !end;  // Too large, or past its deadline.
      const std::string_view request =
          std::string_view(connection.received).substr(0, end.value_or(connection.received.size()));
      GatheredStream stream(connection.fd, request);
      requestTooLarge = connection.tooLarge;
      bool closed = false;
      const bool last = ++connection.served >= MostRequestsPerConnection;
      const bool served = server.process_request(stream, last || overrun, closed, nullptr);
      if (!served || closed || overrun || last || !server.is_running()) return false;
      connection.received.erase(0, request.size());
      Idle(connection);
      if (connection.received.empty()) return true;
      // A request sent before the last one was answered.
      connection.waitsForRest = true;
      connection.deadline = Steady::now() + limits.requestDeadline;
      if (!RequestEnd(connection.received)) return true;
    }
  }

  GuardedServer& server;
  const ConnectionLimits limits;
  const int poller;
  std::mutex mutex;
  std::condition_variable ready;
  std::map<uint64_t, std::unique_ptr<Connection>> open;
  std::deque<Connection*> handed;
  uint64_t lastId = 0;
  std::vector<std::jthread> workers;
  std::jthread waiter;
};

namespace {

// The library hands each accepted connection here, in its own thread, and it is taken at once.
class AtOnce final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override { job(); }
  void shutdown() override {}
};

}  // namespace

GuardedServer::GuardedServer(const ConnectionLimits& limits)
    : connections(std::make_unique<Connections>(*this, limits)) {
  set_payload_max_length(limits.mostRequestBytes);
  new_task_queue = [] { return new AtOnce; };
  // A body in chunks is refused as one with a length would be.
  set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
    if (requestTooLarge) response.status = 413;
    return HandlerResponse::Unhandled;
  }));
}

GuardedServer::~GuardedServer() = default;

bool GuardedServer::process_and_close_socket(socket_t socket) {
  connections->Add(socket);
  return true;
}

}  // namespace Vantle::Server
