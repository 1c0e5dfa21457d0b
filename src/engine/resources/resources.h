// The built-in resources: the files under resources/, and the templates and clip sets that its layouts declare.
#pragma once

#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace Vantle {

class Resources {
 public:
  // `path` has no extension ("art/icon_gold"), or is the name of a template or clip set. Null when there is no such
  // asset of that class. An asset is decoded once and then shared.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return AssetAs<T>(Load(path));
  }
  static AssetPtr Load(std::string_view path);

  // Forgets the assets that nobody holds.
  static void UnloadUnused();

  static AssetSource& Source();
  // The folder. Resetting the static stores leaves it as it is.
  static const std::string& Root();
  static void SetRoot(std::string folder);
};

}  // namespace Vantle
