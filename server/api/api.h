// The game's API without its HTTP: checks a request's signature and session, and applies it in one transaction.
#pragma once

#include <mutex>

#include "server/api/routes.h"

namespace Vantle::Server {

struct Settings {
  std::string contentFolder;
  std::string dataFolder;
  AccountKind newAccountKind = AccountKind::New;
  std::optional<uint64_t> seed;  // For drops and draws; never for keys.
  bool testControls = false;
  bool debugEndpoints = false;  // Serves the endpoints of the development tools.
};

class Api {
 public:
  explicit Api(const Settings& settings);

  // The reply's body, or nothing for a path that is no endpoint. `path` is what follows "/api/v1". Any thread.
  std::optional<std::string> Handle(const std::string& path, const std::string& authorization, const std::string& body);
  // The body with which that endpoint refuses.
  std::string Refuse(const std::string& path, int code) const;

  void ExpireSessions();
  // What the newest account holds, one `name amount` a line, with the action points that time has earned so far.
  // Tests compare two of these to find what a road spent and gained.
  std::string DescribeHoldings();

 private:
  std::string Apply(const Route& route, const std::string& path, const std::string& authorization,
                    const std::string& body);

  const GameData game;
  const AccountKind newAccountKind;
  Routes routes;
  std::mutex mutex;
  Store store;
  uint64_t dice;
};

}  // namespace Vantle::Server
