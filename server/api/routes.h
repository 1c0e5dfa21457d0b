// The table of endpoints. An endpoint is a function `void(Call&, const XRequestDto&, XResponseDto&)`, which fills
// the reply or throws a Refusal.
#pragma once

#include <functional>
#include <map>

#include "base/codec/json.h"
#include "server/game/call.h"

namespace Vantle::Server {

enum class Access {
  Session,
  // As Session, but request or reply hold a secret, so neither is remembered. Running it twice does no harm.
  SessionSecret,
  Open,
  // Open, and it makes an account: a repeat under the same nonce gives that account again (Api::ApplyOnce says when).
  OpenOnce,
  // Open, and signed with the fixed key alone.
  FixedKey,
};

struct Route {
  Access access = Access::Session;
  // Answers the body of the reply.
  std::function<std::string(Call&, const std::string& body)> run;
  // The body of a refusal.
  std::string (*refuse)(const CommonResponseDto& reply) = ToJson<CommonResponseDto>;
  // Answers a copy of a request that was applied but whose reply is no longer kept, from what the request left in the
  // account, or gives nothing. Nothing is saved of what it changes.
  std::function<std::optional<std::string>(Call&, const std::string& body)> again;
};

// Refuses a body that is malformed or from another version of the client.
void ReadRequest(const std::string& body, const Slot& request);

class Routes {
 public:
  template <class Request, class Body, class Reply>
  void Add(void (*endpoint)(Call&, const Body&, Reply&), Access access = Access::Session) {
    Set(Request::Path, {access, [endpoint](Call& call, const std::string& body) {
                          Request request;
                          ReadRequest(body, Slot(&request));
                          typename Request::Response reply;
                          reply.serverTime = call.now.ToString();
                          endpoint(call, request, reply);
                          return ToJson(reply);
                        }});
  }

  template <class Request>
  void Add(void (*endpoint)(Call&, const Request&, typename Request::Response&), Access access = Access::Session) {
    Add<Request, Request, typename Request::Response>(endpoint, access);
  }

  // For an endpoint added before: `again` fills the reply to a copy and answers true, or answers false.
  template <class Request, class Body, class Reply>
  void AddAgain(bool (*again)(Call&, const Body&, Reply&)) {
    routes.at(Request::Path).again = [again](Call& call, const std::string& body) -> std::optional<std::string> {
      Request request;
      ReadRequest(body, Slot(&request));
      typename Request::Response reply;
      reply.serverTime = call.now.ToString();
      if (!again(call, request, reply)) return std::nullopt;
      return ToJson(reply);
    };
  }

  void Set(const std::string& path, Route route) { routes[path] = std::move(route); }

  const Route* Find(const std::string& path) const {
    const auto found = routes.find(path);
    return found == routes.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Route> routes;
};

// Each is in the file of its name under endpoints/.
void AddCharacterEndpoints(Routes& routes);
void AddEquipmentEndpoints(Routes& routes);
void AddFriendEndpoints(Routes& routes);
void AddGachaEndpoints(Routes& routes);
void AddItemEndpoints(Routes& routes);
void AddLoginEndpoints(Routes& routes);
void AddMissionEndpoints(Routes& routes);
void AddPlayerEndpoints(Routes& routes);
void AddRewardEndpoints(Routes& routes);
// Only for a server started for development.
void AddDebugEndpoints(Routes& routes);

// The address under which the client knows this server.
constexpr const char* Origin = "http://vantle.test";

}  // namespace Vantle::Server
