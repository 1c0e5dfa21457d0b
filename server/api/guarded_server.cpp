#include "server/api/guarded_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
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
constexpr milliseconds SweepTime{50};       // How often deadlines are looked at.
constexpr size_t MostRequestsPerConnection = 1000;

// Whether the request that this thread serves ran past the most size, so that its refusal can say so.
thread_local bool requestTooLarge = false;
// The content that the reply this thread makes sends from where it lies (SetSharedContent, SetOwnContent).
struct Content {
  std::shared_ptr<const std::string> bytes;
  bool own = false;
};
thread_local std::vector<Content> sharedContent;

// Bytes that a reply has yet to send: a stretch of bytes of its own, or of content that it shares.
struct Piece {
  std::shared_ptr<const std::string> bytes;
  size_t at = 0, end = 0;
  bool own = true;
};

// What a connection's replies have yet to send, in order.
struct Unsent {
  std::deque<Piece> pieces;
  size_t bytes = 0;
  size_t ownBytes = 0;  // Of those, in pieces of their own.

  bool Empty() const { return pieces.empty(); }

  void Keep(const char* from, size_t size) {
    const auto holds = [&](const Content& content) {
      return std::less_equal<>()(content.bytes->data(), from) &&
             std::less_equal<>()(from + size, content.bytes->data() + content.bytes->size());
    };
    const auto shared = std::ranges::find_if(sharedContent, holds);
    if (shared != sharedContent.end()) {
      const size_t at = static_cast<size_t>(from - shared->bytes->data());
      pieces.push_back({shared->bytes, at, at + size, shared->own});
    } else {
      pieces.push_back({std::make_shared<const std::string>(from, size), 0, size, true});
    }
    if (pieces.back().own) ownBytes += size;
    bytes += size;
  }

  // Sends what the socket takes now: answers the bytes of their own sent, or nothing once the connection is broken.
  std::optional<size_t> Send(int fd) {
    size_t ownSent = 0;
    while (!pieces.empty()) {
      Piece& piece = pieces.front();
      const ssize_t sent = send(fd, piece.bytes->data() + piece.at, piece.end - piece.at, MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && errno == EAGAIN) break;
      if (sent <= 0) return std::nullopt;
      piece.at += static_cast<size_t>(sent);
      bytes -= static_cast<size_t>(sent);
      if (piece.own) ownSent += static_cast<size_t>(sent);
      if (piece.at == piece.end) pieces.pop_front();
    }
    ownBytes -= ownSent;
    return ownSent;
  }
};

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

// One request gathered whole, served from memory. Its reply goes straight to the socket as far as the socket takes
// it, and the rest is kept to be sent later, so that no reply waits for the other end.
class GatheredStream final : public httplib::Stream {
 public:
  GatheredStream(int socket, std::string_view request, Unsent& unsent) : fd(socket), request(request), unsent(unsent) {}

  bool is_readable() const override { return read_ < request.size(); }
  bool is_writable() const override { return true; }

  ssize_t read(char* into, size_t size) override {
    if (read_ == request.size()) return -1;
    const size_t count = std::min(size, request.size() - read_);
    std::copy_n(request.data() + read_, count, into);
    read_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, size_t size) override {
    size_t taken = 0;
    while (unsent.Empty() && taken < size) {
      const ssize_t sent = send(fd, from + taken, size - taken, MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && errno == EAGAIN) break;
      if (sent <= 0) return -1;
      taken += static_cast<size_t>(sent);
    }
    if (taken < size) unsent.Keep(from + taken, size - taken);
    return static_cast<ssize_t>(size);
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
  Unsent& unsent;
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
    Unsent unsent;         // Of replies made.
    // Of the request, of the idle time before the next one, or of the replies' sending.
    Steady::time_point deadline;
    bool waitsForRest = false;  // A request has begun: the deadline is that of the request, not of the idle time.
    bool busy = false;          // With a worker, which alone touches it then.
    bool sending = false;       // The waiting thread sends what the replies have left, and reads nothing meanwhile.
    bool closesWhenSent = false;
    bool tooLarge = false;
    size_t served = 0;
  };
  using Place = std::map<uint64_t, std::unique_ptr<Connection>>::iterator;

  void Idle(Connection& connection) {
    connection.waitsForRest = false;
    connection.deadline = Steady::now() + limits.idleTime;
  }

  void Arm(const Connection& connection, int how) {
    const uint32_t events = connection.sending ? EPOLLOUT : EPOLLIN | EPOLLRDHUP;
    epoll_event event{.events = events | EPOLLONESHOT, .data = {.u64 = connection.id}};
    epoll_ctl(poller, how, connection.fd, &event);
  }

  // Under the mutex, and the connection is forgotten. A reply cut off is reset, so that the system lets go at once of
  // what it still held to send.
  void Close(Connection& connection) {
    unsentOwnBytes -= connection.unsent.ownBytes;
    epoll_ctl(poller, EPOLL_CTL_DEL, connection.fd, nullptr);
    if (!connection.unsent.Empty()) {
      const linger reset{.l_onoff = 1, .l_linger = 0};
      setsockopt(connection.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    } else {
      ::shutdown(connection.fd, SHUT_RDWR);
    }
    close(connection.fd);
  }

  // Under the mutex. The connection that is nearest its deadline, which mostly is the one that has waited longest for
  // a request, is closed; one with a worker is left.
  void MakeRoom() {
    CloseFirst([](const Connection& each, const Connection& chosen) { return each.deadline < chosen.deadline; });
  }

  // Under the mutex: cuts off the replies that hold the most bytes of their own unsent, while they hold too many.
  void MakeMemory() {
    while (unsentOwnBytes > limits.mostUnsentBytes) {
      if (!CloseFirst([](const Connection& each, const Connection& chosen) {
            return each.unsent.ownBytes > chosen.unsent.ownBytes;
          }))
        return;
    }
  }

  // Under the mutex: closes the connection without a worker that comes first by `before`, if there is one.
  template <class Before>
  bool CloseFirst(Before before) {
    auto chosen = open.end();
    for (auto each = open.begin(); each != open.end(); ++each) {
      if (!each->second->busy && (chosen == open.end() || before(*each->second, *chosen->second))) chosen = each;
    }
    if (chosen == open.end()) return false;
    Close(*chosen->second);
    open.erase(chosen);
    return true;
  }

  // The one thread that waits on every connection.
  void Wait(const std::stop_token& stop) {
    epoll_event events[256];
    while (!stop.stop_requested()) {
      const int count = epoll_wait(poller, events, std::size(events), static_cast<int>(SweepTime.count()));
      const std::lock_guard lock(mutex);
      for (int index = 0; index < count; ++index) {
        const auto found = open.find(events[index].data.u64);
        if (found == open.end() || found->second->busy) continue;
        found->second->sending ? SendMore(found) : Receive(found);
      }
      Sweep();
    }
  }

  // Under the mutex: reads what has arrived, and hands a whole request to a worker.
  void Receive(Place found) {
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

  // Under the mutex: sends what the socket takes of the replies, and once they are sent, goes on with the requests.
  void SendMore(Place found) {
    Connection& connection = *found->second;
    const std::optional<size_t> ownSent = connection.unsent.Send(connection.fd);
    if (ownSent) unsentOwnBytes -= *ownSent;
    if (!ownSent || (connection.unsent.Empty() && connection.closesWhenSent)) {
      Close(connection);
      open.erase(found);
      return;
    }
    if (!connection.unsent.Empty()) return Arm(connection, EPOLL_CTL_MOD);
    connection.sending = false;
    Idle(connection);
    if (RequestEnd(connection.received)) return Hand(connection);
    if (!connection.received.empty()) {
      // A request sent before the last one was answered.
      connection.waitsForRest = true;
      connection.deadline = Steady::now() + limits.requestDeadline;
    }
    Arm(connection, EPOLL_CTL_MOD);
  }

  // Under the mutex: what a worker leaves unsent is sent by the waiting thread, within a deadline of its own.
  void SendLater(Connection& connection) {
    connection.sending = true;
    const double leastSeconds =
        static_cast<double>(connection.unsent.bytes) / std::max<size_t>(limits.leastReplyRate, 1);
    connection.deadline = Steady::now() + limits.replyTime +
                          std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(leastSeconds));
    unsentOwnBytes += connection.unsent.ownBytes;
    Arm(connection, EPOLL_CTL_MOD);
  }

  // Under the mutex: closes connections that have waited past their time, and cuts off replies that have taken too
  // long. A request begun is handed over as it is, to be refused.
  void Sweep() {
    const Steady::time_point now = Steady::now();
    for (auto each = open.begin(); each != open.end();) {
      Connection& connection = *each->second;
      if (connection.busy || connection.deadline > now) {
        ++each;
      } else if (!connection.sending && connection.waitsForRest && !connection.received.empty()) {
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
      if (!connection.unsent.Empty()) {
        connection.closesWhenSent = !keep;
        SendLater(connection);
        MakeMemory();
      } else if (keep) {
        Arm(connection, EPOLL_CTL_MOD);
      } else {
        Close(connection);
        open.erase(connection.id);
      }
    }
  }

  // Serves the requests gathered whole, one after another, until one leaves some of its reply unsent; answers whether
  // the connection stays open.
  bool Serve(Connection& connection) {
    for (;;) {
      const std::optional<size_t> end = RequestEnd(connection.received);
      const bool overrun = !end;  // Too large, or past its deadline.
      const std::string_view request =
          std::string_view(connection.received).substr(0, end.value_or(connection.received.size()));
      GatheredStream stream(connection.fd, request, connection.unsent);
      requestTooLarge = connection.tooLarge;
      bool closed = false;
      const bool last = ++connection.served >= MostRequestsPerConnection;
      const bool served = server.process_request(stream, last || overrun, closed, nullptr);
      sharedContent.clear();
      if (!served || closed || overrun || last || !server.is_running()) return false;
      connection.received.erase(0, request.size());
      Idle(connection);
      // The next request waits until this reply is sent, so that a connection holds one reply's bytes at most.
      if (connection.received.empty() || !connection.unsent.Empty()) return true;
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
  size_t unsentOwnBytes = 0;  // Of the connections that send what their replies left.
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

namespace {

void SetContent(httplib::Response& response, Content content, const std::string& type) {
  sharedContent.push_back(content);
  const size_t size = content.bytes->size();
  response.set_content_provider(size, type,
                                [bytes = content.bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                                  return sink.write(bytes->data() + offset, length);
                                });
}

}  // namespace

void SetSharedContent(httplib::Response& response, std::shared_ptr<const std::string> bytes, const std::string& type) {
  SetContent(response, {std::move(bytes), false}, type);
}

void SetOwnContent(httplib::Response& response, std::string bytes, const std::string& type) {
  SetContent(response, {std::make_shared<const std::string>(std::move(bytes)), true}, type);
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
  connections->Add(socket);
  return true;
}

}  // namespace Vantle::Server
