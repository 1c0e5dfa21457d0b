#pragma once

#include <string>
#include <string_view>

#include "assets/web/web_download.h"

namespace Vantle {

// A folder of downloaded pictures, each named by the end of its address. Nothing in it expires.
class WebImageCache {
 public:
  // `directory` ends with a slash.
  explicit WebImageCache(std::string directory) : directory(std::move(directory)) {}

  // False when the end of the address cannot be a file's name. Such a picture is neither found nor stored.
  static bool Accepts(std::string_view url);

  // Null when the picture is not there. A file that does not decode is deleted.
  SpritePtr Find(std::string_view url) const;
  // Keeps a downloaded picture and returns it, even when the file cannot be written. Null when it does not decode.
  SpritePtr Store(const WebDownload& download) const { return StoreAs(download.Url(), download); }
  SpritePtr StoreAs(std::string_view url, const WebDownload& download) const;

 private:
  std::string directory;
};

}  // namespace Vantle
