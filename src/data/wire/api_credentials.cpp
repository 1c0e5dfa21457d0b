/*
 * Answers each setting through EnvironmentOr, passing the variable's name and the text to fall
 * back on. Nothing is kept here between calls, so each call asks again.
 */
#include "data/wire/api_credentials.h"

#include "base/environment.h"

namespace Vantle {

std::string ApiCredentials::AppId() { return EnvironmentOr("VANTLE_APP_ID", "VantleStandIn001"); }

std::string ApiCredentials::AuthSecretKey() { return EnvironmentOr("VANTLE_AUTH_SECRET_KEY", "StandInSecret001"); }

std::string ApiCredentials::AuthToken() { return EnvironmentOr("VANTLE_AUTH_TOKEN", "StandInTok1"); }

std::string ApiCredentials::DevelopmentHost() { return EnvironmentOr("VANTLE_DEVELOPMENT_HOST", "vantle.test"); }

}  // namespace Vantle
