// How a request is signed, and how its Authorization header is written and read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantle {

// The token is the session key: never log it, nor the header.
struct ApiHeaderDto {
  std::string AppId;
  std::string AuthNonce;
  std::string AuthTimestamp;  // Unix milliseconds.
  std::string AuthSignatureMethod = "HMAC-SHA1";
  std::string AuthVersion = "1.0";
  std::string AuthToken;  // Empty before the first login.
  std::string Authorization;
};

struct SignedHeader {
  ApiHeaderDto Header;
  std::string Signature;
};

struct ApiSignature {
  // Stands between the host and an endpoint's path.
  static constexpr const char* ApiRoot = "/api/v1";

  // Signs every request but the one for the game configuration, which brings `serverSecretKey`.
  static std::string DeriveSecret(std::string_view fixedKey, std::string_view serverSecretKey);

  // `url` is the full address and `body` the very bytes that are sent.
  static std::string Create(const ApiHeaderDto& header, std::string_view body, std::string_view url,
                            std::string_view secret);

  static std::string FormatAuthorization(const ApiHeaderDto& header, std::string_view signature);
  // Nothing unless the text has exactly the shape that FormatAuthorization writes.
  static std::optional<SignedHeader> ParseAuthorization(std::string_view authorization);
};

}  // namespace Vantle
