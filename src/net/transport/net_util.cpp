/*
 * Keeps the server connection's details in one static store that the whole client shares.
 * SetDomain or SetApiRequestUrl must run before GetApiRequestUrl can give a full address.
 */
#include "net/transport/net_util.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/static_store.h"
#include "core/application/build_settings.h"
#include "data/wire/api_signature.h"

namespace Vantle {
namespace {

struct Connection {
  std::string url;
  std::string domain;
  std::string sessionKey;
  std::string requestorId;
  std::string serverSecretKey;
};

StaticStore<Connection> connection;

}  // namespace

void NetUtil::SetDomain(const std::string& value) {
  connection->domain = value;
  const char* scheme = value == BuildSettings::DevelopmentHost() ? "http://" : "https://";
  SetApiRequestUrl(scheme + value + ApiSignature::ApiRoot);
}

std::string NetUtil::GetDomain() { return connection->domain; }

void NetUtil::SetApiRequestUrl(const std::string& url) { connection->url = url; }

// Joins the two as they are, so any slash between them must come from the base or the path.
std::string NetUtil::GetApiRequestUrl(std::string_view path) { return connection->url + std::string(path); }

void NetUtil::SetServerSecretKey(const std::string& value) { connection->serverSecretKey = value; }

std::string NetUtil::ServerSecretKey() { return connection->serverSecretKey; }

void NetUtil::SetSessionKey(const std::string& value) { connection->sessionKey = value; }

std::string NetUtil::GetSessionKey() { return connection->sessionKey; }

void NetUtil::SetAuthRequestorId(const std::string& value) { connection->requestorId = value; }

// A 13-digit time such as 1700000000000 becomes "0001700000000000".
std::string NetUtil::GetNonce() { return Format("{0:D16}", Clock::UnixMilliseconds()); }

}  // namespace Vantle
