/*
 * Runs one HTTP GET that the caller polls until it is done, and then gives its error, bytes or
 * decoded picture.
 */
#include "assets/web/web_download.h"

#include <stdexcept>

#include "base/format.h"
#include "engine/http/http.h"

namespace Vantle {

WebDownload::WebDownload(std::string address, float timeoutSeconds) : url(std::move(address)) {
  try {
    exchange = Http::Get(url, timeoutSeconds);
  } catch (const std::invalid_argument& error) {
    // The other methods use the exchange without a check, so a finished, failed one takes the
    // request's place.
    exchange = std::make_shared<HttpExchange>();
    exchange->IsDone = true;
    exchange->Failure = HttpFailure::Other;
    exchange->Error = error.what();
  }
}

bool WebDownload::IsDone() const { return exchange->IsDone; }

float WebDownload::Progress() const { return exchange->Progress; }

std::string WebDownload::Error() const {
  if (exchange->Succeeded()) return {};
  // A failure without a text must not look like success, so a 404 gives "status 404".
  return exchange->Error.empty() ? Format("status {0}", exchange->Status) : exchange->Error;
}

const std::string& WebDownload::Bytes() const { return exchange->Body; }

SpritePtr WebDownload::Texture() const { return Sprite::Decode(url, Bytes()); }

}  // namespace Vantle
