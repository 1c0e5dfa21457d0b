// The client's own settings. The environment variable named beside each one overrides its default.
#pragma once

#include <string>

namespace Vantle {

struct BuildSettings {
  static constexpr bool IsDevelopment = VANTLE_DEVELOPMENT;

  static std::string DevelopmentHost();    // VANTLE_DEVELOPMENT_HOST
  static std::string DomainTextAddress();  // VANTLE_DOMAIN_TEXT

  // These key the hashed file names: files written under one salt are not found under another.
  static std::string SaveFileSalt();      // VANTLE_SAVE_FILE_SALT
  static std::string ResourceFileSalt();  // VANTLE_RESOURCE_FILE_SALT
};

}  // namespace Vantle
