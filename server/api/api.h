// The game's API without its HTTP: checks a request's signature and session, and applies it in one transaction.
// Requests of different accounts run side by side.
#pragma once

#include <atomic>

#include "data/wire/api_signature.h"
#include "server/api/limits.h"
#include "server/api/routes.h"

namespace Vantle::Server {

struct Settings {
  std::string contentFolder;
  std::string dataFolder;
  AccountKind newAccountKind = AccountKind::New;
  std::optional<uint64_t> seed;  // For drops and draws; never for keys.
  bool testControls = false;
  bool debugEndpoints = false;  // Serves the endpoints of the development tools.
  ConnectionLimits connections;
  TryLimits tries;
};

class Api {
 public:
  explicit Api(const Settings& settings);

  // The reply's body, or nothing for a path that is no endpoint. `path` is what follows "/api/v1", and `address` is
  // the caller's. Any thread.
  std::optional<std::string> Handle(const std::string& path, const std::string& authorization, const std::string& body,
                                    const std::string& address);
  // The body with which that endpoint refuses.
  std::string Refuse(const std::string& path, int code) const;

  void ExpireSessions();
  // The next write-through of the accounts' log fails, as on a disk that fails.
  void FailNextWriteThrough() { store.FailNextWriteThrough(); }
  // What the newest account holds, one `name amount` a line, with the action points that time has earned so far.
  // Tests compare two of these to find what a road spent and gained.
  std::string DescribeHoldings();

 private:
  // `seen` is the count of commits of which the request may have seen something.
  std::string Apply(const Route& route, const std::string& path, const std::string& authorization,
                    const std::string& body, const std::string& address, uint64_t& seen);
  // Runs the request once, in the call's unit of work.
  std::string ApplyOnce(const Route& route, const std::string& path, const ApiHeaderDto& header,
                        const std::string& body, Call& call);

  const GameData game;
  MasterReplies masterReplies;
  const AccountKind newAccountKind;
  Routes routes;
  Store store;
  std::atomic<uint64_t> dice;
  Allowances allowances;
};

}  // namespace Vantle::Server
