/*
 * Builds and reads the signed Authorization text of a request. DeriveSecret makes a secret, Create
 * signs the header fields, body and address with it, and FormatAuthorization joins the same fields
 * and the signature into one line. ParseAuthorization takes that line apart again, so that its
 * Header can be passed back to Create. Writer and reader walk one shared table, which keeps their
 * order and prefixes in step.
 */
#include "data/wire/api_signature.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/text.h"

namespace Vantle {
namespace {

// Pairs a prefix, its equals sign included, with the header member that holds the value, so one
// loop can write the member and another fill it.
struct HeaderParameter {
  std::string_view Prefix;
  std::string ApiHeaderDto::*Value;
};

// In the order of the header. The signature comes last.
constexpr HeaderParameter HeaderParameters[] = {
    {"auth_app_id=", &ApiHeaderDto::AppId},
    {"auth_nonce=", &ApiHeaderDto::AuthNonce},
    {"auth_timestamp=", &ApiHeaderDto::AuthTimestamp},
    {"auth_signature_method=", &ApiHeaderDto::AuthSignatureMethod},
    {"auth_version=", &ApiHeaderDto::AuthVersion},
    {"auth_token=", &ApiHeaderDto::AuthToken},
};
constexpr std::string_view SignaturePrefix = "auth_signature=";

}  // namespace

// The order of the two keys matters: swapping them gives another digest. The result is 32 hex
// digits.
std::string ApiSignature::DeriveSecret(std::string_view fixedKey, std::string_view serverSecretKey) {
  return Crypto::ToHex(Crypto::Md5(std::string(fixedKey).append(serverSecretKey)));
}

std::string ApiSignature::Create(const ApiHeaderDto& header, std::string_view body, std::string_view url,
                                 std::string_view secret) {
  // Sorted by name, unlike in the header, and escaped as a whole.
  const std::string parameters = Format(
      "auth_app_id={0}&auth_nonce={1}&auth_signature_method={2}&auth_timestamp={3}&auth_token={4}&auth_version={5}"
      "&data={6}",
      header.AppId, header.AuthNonce, header.AuthSignatureMethod, header.AuthTimestamp, header.AuthToken,
      header.AuthVersion, body);
  // The parameters are escaped a second time over any escaping in the body, so their own & and =
  // cannot be taken for the separators between the three parts.
  const std::string baseText = "POST&" + PercentEncode(url) + "&" + PercentEncode(parameters);
  // The key keeps its & even when the token is empty, as before the first login: secret "abc" then
  // gives the key "abc&".
  return Crypto::ToBase64(Crypto::HmacSha1(std::string(secret) + "&" + header.AuthToken, baseText));
}

std::string ApiSignature::FormatAuthorization(const ApiHeaderDto& header, std::string_view signature) {
  std::string text;
  for (const HeaderParameter& parameter : HeaderParameters) {
    text.append(parameter.Prefix).append(header.*parameter.Value).append(",");
  }
  return text.append(SignaturePrefix).append(signature);
}

std::optional<SignedHeader> ApiSignature::ParseAuthorization(std::string_view authorization) {
  const std::vector<std::string> pairs = Split(authorization, ',');
  // Six parameters and the signature make seven pieces. A comma inside a value would add an
  // eighth, and the text is refused.
  if (pairs.size() != std::size(HeaderParameters) + 1 || !pairs.back().starts_with(SignaturePrefix)) {
    return std::nullopt;
  }
  SignedHeader parsed;
  auto pair = pairs.begin();
  for (const HeaderParameter& parameter : HeaderParameters) {
    if (!pair->starts_with(parameter.Prefix)) return std::nullopt;
    // The iterator advances only after a match, so once the loop ends it stands on the seventh
    // piece, the signature.
    parsed.Header.*parameter.Value = (pair++)->substr(parameter.Prefix.size());
  }
  parsed.Header.Authorization = authorization;
  // Cutting by prefix length keeps the = that pads the Base64 text; splitting at = would lose it.
  parsed.Signature = pair->substr(SignaturePrefix.size());
  return parsed;
}

}  // namespace Vantle
