/*
 * Reads each setting anew on every call, from the environment or a default.
 */
#include "core/application/build_settings.h"

#include "base/environment.h"
#include "data/wire/api_credentials.h"

namespace Vantle {

std::string BuildSettings::DevelopmentHost() { return ApiCredentials::DevelopmentHost(); }

std::string BuildSettings::DomainTextAddress() {
  // The default is built on DevelopmentHost, so it follows that host unless VANTLE_DOMAIN_TEXT is
  // set.
  return EnvironmentOr("VANTLE_DOMAIN_TEXT", ("http://" + DevelopmentHost() + "/domain.txt").c_str());
}

std::string BuildSettings::SaveFileSalt() { return EnvironmentOr("VANTLE_SAVE_FILE_SALT", "VtlSave1"); }

std::string BuildSettings::ResourceFileSalt() { return EnvironmentOr("VANTLE_RESOURCE_FILE_SALT", "VtlFiles01"); }

}  // namespace Vantle
