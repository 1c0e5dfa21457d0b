#pragma once

#include <memory>
#include <string>

#include "engine/draw/sprite.h"

namespace Vantle {

struct HttpExchange;

// The GET of one file. Destroying it cancels the download.
class WebDownload {
 public:
  // A time-out of 0 is none. A malformed address fails like any other download.
  explicit WebDownload(std::string address, float timeoutSeconds = 0);

  const std::string& Url() const { return url; }
  bool IsDone() const;
  float Progress() const;

  // Once done: empty only when the whole file has arrived.
  std::string Error() const;
  const std::string& Bytes() const;
  // Decodes the bytes; null when they are no picture.
  SpritePtr Texture() const;

 private:
  std::string url;
  std::shared_ptr<HttpExchange> exchange;
};

}  // namespace Vantle
