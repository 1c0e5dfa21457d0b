// What the login learns about the server, and every later request needs.
#pragma once

#include <string>
#include <string_view>

namespace Vantle {

struct NetUtil {
  // Also sets the base address: plain HTTP for the development host, HTTPS for any other.
  static void SetDomain(const std::string& value);
  static std::string GetDomain();

  static void SetApiRequestUrl(const std::string& url);
  static std::string GetApiRequestUrl(std::string_view path);

  static void SetServerSecretKey(const std::string& value);
  static std::string ServerSecretKey();

  static void SetSessionKey(const std::string& value);
  static std::string GetSessionKey();
  static std::string GetAuthToken() { return GetSessionKey(); }

  // No request reads it.
  static void SetAuthRequestorId(const std::string& value);

  // The time in Unix milliseconds, padded to 16 digits.
  static std::string GetNonce();
};

}  // namespace Vantle
