/*
 * Keeps downloaded pictures as files and reads them back by address. Only the last part of the
 * address names the file, so addresses with the same ending share one. File errors are logged and
 * otherwise treated as a picture that is not cached.
 */
#include "assets/web/web_image_cache.h"

#include "base/files.h"
#include "base/log.h"

namespace Vantle {
namespace {

// Without a slash, rfind gives npos, and npos + 1 is 0, so the whole text is kept. "img/a.png"
// gives "a.png".
std::string LastPathComponent(std::string_view url) { return std::string(url.substr(url.rfind('/') + 1)); }

}  // namespace

bool WebImageCache::Accepts(std::string_view url) { return Files::IsSafeName(LastPathComponent(url)); }

SpritePtr WebImageCache::Find(std::string_view url) const {
  if (!Accepts(url)) return nullptr;
  const std::string path = directory + LastPathComponent(url);
  try {
    const auto bytes = Files::Read(path);
    if (!bytes) return nullptr;
    if (auto image = Sprite::Decode(std::string(url), *bytes)) return image;
    // With the file gone, the next download can take its place.
    Files::Remove(path);
  } catch (const FileError& error) {
    Log::Warning("A cached picture cannot be read: {0}", error.what());
  }
  return nullptr;
}

SpritePtr WebImageCache::StoreAs(std::string_view url, const WebDownload& download) const {
  // Decoded before writing, so bytes that are no picture never reach the folder.
  auto image = Accepts(url) ? download.Texture() : nullptr;
  if (!image) return nullptr;
  try {
    Files::Write(directory + LastPathComponent(url), download.Bytes());
  } catch (const FileError& error) {
    Log::Warning("A picture cannot be cached: {0}", error.what());
  }
  return image;
}

}  // namespace Vantle
