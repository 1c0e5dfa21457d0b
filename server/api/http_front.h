// Serves the API, the domain file and the content's files over HTTP, on loopback only.
//
// With `testControls`, POST /control takes one command:
//   clock SECONDS        moves the server's clock
//   expire               ends every session
//   holdings             answers what the newest account holds (Api::DescribeHoldings)
//   held                 answers how many requests a `hang` or `lose` has held back so far, once taken (and applied)
//   fault KIND [PATH]    spoils the next request whose path contains PATH. KIND is `status` (500), `garbage`, `drop`
//                        (the connection breaks), `hang`, `lose` (applied, then hangs), `disk` (applied, and then the
//                        disk fails to take it: the next write-through of the accounts' log, whichever request's it is)
//                        or a result code.
#pragma once

#include <functional>

#include "server/api/api.h"

namespace Vantle::Server {

// Port 0 picks a free one. Returns only when it cannot listen, with false.
bool Serve(const Settings& settings, int port, const std::function<void(int port)>& onListening);

}  // namespace Vantle::Server
