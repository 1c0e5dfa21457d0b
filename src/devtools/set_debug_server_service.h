// Points the API client at the host of a named development environment and fetches that server's signing key.
// The session key stays: the caller logs in again afterwards.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"
#include "net/endpoints/get_domain_api.h"

namespace Vantle {

class SetDebugServerService : public std::enable_shared_from_this<SetDebugServerService> {
 public:
  // `callback` runs once when the switch has ended, whether or not it found the environment.
  void Set(std::string settingName, int osType, Handler<void()> callback);

  std::shared_ptr<GetDomainApi> getDomainApi;
  std::string settingName;
  int osType = 0;
  Handler<void()> setServerInfoCallback;

 private:
  void OnGetDomain();
  void OnGameConfig(const std::string& serverSecretKey);
};

}  // namespace Vantle
