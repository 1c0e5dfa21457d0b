// An HTTP server that a slow, idle or flooding connection cannot hold up: each connection has a thread of its own
// (up to a most), each request must arrive whole within a deadline, and no request is read beyond a most size,
// however its body is framed.
#pragma once

#include <httplib.h>

#include "server/api/limits.h"

namespace Vantle::Server {

class GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(const ConnectionLimits& limits);

 private:
  bool process_and_close_socket(socket_t socket) override;

  const ConnectionLimits limits;
};

}  // namespace Vantle::Server
