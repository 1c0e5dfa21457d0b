// The settings on which the client and the server must agree. The defaults suit the stand-in server only; the
// environment variable named beside each one overrides it.
#pragma once

#include <string>

namespace Vantle {

struct ApiCredentials {
  static std::string AppId();          // VANTLE_APP_ID
  static std::string AuthSecretKey();  // VANTLE_AUTH_SECRET_KEY
  static std::string AuthToken();      // VANTLE_AUTH_TOKEN

  // The one host that is spoken to without TLS.
  static std::string DevelopmentHost();  // VANTLE_DEVELOPMENT_HOST
};

}  // namespace Vantle
