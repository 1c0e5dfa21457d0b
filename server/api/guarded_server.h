// An HTTP server that slow, idle or flooding connections cannot hold up. One thread waits on every connection at
// once and gathers each request whole, within a deadline and a most size, however its body is framed; only a
// request that has arrived whole takes one of a few workers. Connections that wait too long are closed, and when
// there are too many, the one that has waited longest makes room for the newcomer.
#pragma once

#include <httplib.h>

#include <memory>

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

// Where a request gathered so far ends: its length once it is whole, nothing while more must come, and its length so
// far for one that cannot be read (the library then refuses it). Headers are read for the body's framing alone.
std::optional<size_t> RequestEnd(std::string_view received);
// Whether a whole head declares a body of more than `most` bytes.
bool DeclaresMoreThan(std::string_view received, size_t most);

}  // namespace Vantle::Server
