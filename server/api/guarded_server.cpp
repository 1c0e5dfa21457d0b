#include "server/api/guarded_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Vantle::Server {
namespace {

using Steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t MostHeadBytes = 64 << 10;  // The request line and the headers.
constexpr milliseconds WriteTime{10'000};   // For each part of a reply that the other end does not take.
constexpr size_t MostRequestsPerConnection = 1000;

// Whether the request that this thread reads ran past the most size, so that its refusal can say so.
thread_local bool requestTooLarge = false;

// Starts a thread for a connection whenever none is idle, up to a most; beyond that, connections wait their turn.
class GrowingPool final : public httplib::TaskQueue {
 public:
  explicit GrowingPool(int most) : most(most) {}

  void enqueue(std::function<void()> job) override {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (jobs.size() > idle && std::ssize(threads) < most) threads.emplace_back([this] { Work(); });
    woken.notify_one();
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    woken.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

 private:
  void Work() {
    for (;;) {
      std::unique_lock lock(mutex);
      ++idle;
      woken.wait(lock, [this] { return stopping || !jobs.empty(); });
      --idle;
      if (jobs.empty()) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
    }
  }

  const int most;
  std::mutex mutex;
  std::condition_variable woken;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;
  size_t idle = 0;
  bool stopping = false;
};

// One connection's socket, read through a buffer. Each request is given a deadline and a most size when its first
// byte arrives; past either, reading fails, and the library refuses the request.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int socket, const ConnectionLimits& limits) : fd(socket), limits(limits) {}

  // Waits for the first byte of the next request, and starts its deadline and count.
  bool AwaitRequest() {
    if (begin == end && !Await(POLLIN, limits.idleTime)) return false;
    deadline = Steady::now() + limits.requestDeadline;
    received = end - begin;
    requestTooLarge = false;
    return true;
  }

  bool is_readable() const override { return begin < end || Await(POLLIN, Remaining()); }
  bool is_writable() const override { return Await(POLLOUT, WriteTime); }

  ssize_t read(char* into, size_t size) override {
    if (begin == end && !Fill()) return -1;
    const size_t count = std::min(size, end - begin);
    std::copy_n(buffer + begin, count, into);
    begin += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, size_t size) override {
    return is_writable() ? send(fd, from, size, MSG_NOSIGNAL) : -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
  socket_t socket() const override { return fd; }

  // Whether a request ran past its deadline or its size; the connection then ends after the refusal.
  bool Overrun() const { return overrun; }

 private:
  bool Fill() {
    const size_t allowed = MostHeadBytes + limits.mostRequestBytes;
    if (received >= allowed || !Await(POLLIN, Remaining())) {
      overrun = true;
      requestTooLarge = received >= allowed;
      return false;
    }
    const ssize_t count = recv(fd, buffer, std::min(sizeof buffer, allowed - received), 0);
    if (count <= 0) return false;
    begin = 0;
    end = static_cast<size_t>(count);
    received += end;
    return true;
  }

  milliseconds Remaining() const {
    return std::max(milliseconds{0}, std::chrono::duration_cast<milliseconds>(deadline - Steady::now()));
  }

  bool Await(short event, milliseconds most) const {
    pollfd watched{fd, event, 0};
    int ready;
    do {
      ready = poll(&watched, 1, static_cast<int>(most.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & (event | POLLHUP | POLLERR));
  }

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
  const ConnectionLimits limits;
  char buffer[4096];
  size_t begin = 0, end = 0;
  size_t received = 0;
  bool overrun = false;
  Steady::time_point deadline = Steady::now();
};

}  // namespace

GuardedServer::GuardedServer(const ConnectionLimits& limits) : limits(limits) {
  set_payload_max_length(limits.mostRequestBytes);
  new_task_queue = [most = limits.mostConnections] { return new GrowingPool(most); };
  // A body in chunks is refused as one with a length would be.
  set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
    if (requestTooLarge) response.status = 413;
    return HandlerResponse::Unhandled;
  }));
}

bool GuardedServer::process_and_close_socket(socket_t socket) {
  {
    ConnectionStream stream(socket, limits);
    for (size_t left = MostRequestsPerConnection; left > 0 && is_running() && stream.AwaitRequest(); --left) {
      bool closed = false;
      if (!process_request(stream, left == 1, closed, nullptr) || closed || stream.Overrun()) break;
    }
  }
  ::shutdown(socket, SHUT_RDWR);
  close(socket);
  return true;
}

}  // namespace Vantle::Server
