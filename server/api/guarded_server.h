// An HTTP server that slow, idle or flooding connections cannot hold up. One thread waits on every connection at
// once and gathers each request whole, within a deadline and a most size, however its body is framed; only a
// request that has arrived whole takes one of a few workers. A worker sends its reply as far as the other end takes it
// at once and leaves the rest to that thread, which sends it as the other end takes it, within a deadline of the
// reply's own. Connections that wait too long are closed, and when there are too many, the one nearest its deadline
// makes room for the newcomer.
#pragma once

#include <httplib.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/limits.h"

namespace Vantle::Server {

class GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(const ConnectionLimits& limits);
  ~GuardedServer() override;

 private:
  bool process_and_close_socket(socket_t socket) override;

  class Connections;
  std::unique_ptr<Connections> connections;
};

// Answers with bytes that the reply shares rather than copies, however long it takes to send them, so that a crowd
// that takes one bundle slowly holds one copy of it. In a handler of a GuardedServer.
void SetSharedContent(httplib::Response& response, std::shared_ptr<const std::string> bytes, const std::string& type);
// Answers with bytes of the reply's own, sent from where they lie rather than copied: megabytes of a master. What is
// left unsent counts against the connection as a copy would. In a handler of a GuardedServer.
void SetOwnContent(httplib::Response& response, std::string bytes, const std::string& type);

// Where a request gathered so far ends: its length once it is whole, nothing while more must come, and its length so
// far for one that cannot be read (the library then refuses it). Headers are read for the body's framing alone.
std::optional<size_t> RequestEnd(std::string_view received);
// Whether a whole head declares a body of more than `most` bytes.
bool DeclaresMoreThan(std::string_view received, size_t most);

}  // namespace Vantle::Server
