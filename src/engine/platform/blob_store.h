// The save files: named blobs, each replaced whole or not at all. An I/O failure throws a FileError.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantle {

struct BlobStore {
  static void Save(const std::string& name, std::string_view bytes);
  static std::optional<std::string> Load(const std::string& name);
  static bool Exists(const std::string& name);
  static void Delete(const std::string& name);
  // Moves a damaged blob to a path that nothing else has, and answers that path.
  static std::string SetAside(const std::string& name);

  static std::string PathOf(const std::string& name);
};

}  // namespace Vantle
