#include "engine/resources/resources.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "base/files.h"
#include "base/static_store.h"
#include "base/text.h"
#include "engine/layout/layouts.h"
#include "engine/resources/asset_types.h"

namespace Vantle {
namespace {

StaticStore<std::map<std::string, AssetPtr, std::less<>>> loadedResources;
// Names that no file answers to, such as those of templates or of pictures asked for without their folder. Layouts
// ask for them whenever they are built, and each miss would otherwise try every extension in two folders.
StaticStore<std::set<std::string, std::less<>>> filelessNames;

class BuiltInSource : public AssetSource {
  AssetPtr Find(std::string_view name) override { return Resources::Load(name); }
};

std::string& ResourceRoot() {
  static std::string root = Files::ShareDirectory() + "/resources";
  return root;
}

// A downloaded template can name a resource, so a path must stay inside the folder.
bool IsSafeResourcePath(std::string_view path) {
  const auto names = Split(path, '/');
  return std::all_of(names.begin(), names.end(), [](const std::string& name) { return Files::IsSafeName(name); });
}

// Nothing when there is no such file; null for one that cannot be decoded.
std::optional<AssetPtr> LoadResourceFile(const std::string& folder, std::string_view name) {
  for (const AssetType& type : AssetType::All()) {
    for (const std::string& extension : type.Extensions) {
      auto bytes = Files::Read(folder + "/" + std::string(WithoutFragment(name)) + extension);
      if (!bytes) continue;
      AssetFile file = AssetFileNamed(name);
      file.Extension = extension;
      file.Bytes = std::move(*bytes);
      file.Source = &Resources::Source();
      return type.DecodeOrLog(file);
    }
  }
  return std::nullopt;
}

AssetPtr LoadResourceFiles(std::string_view path) {
  if (filelessNames->contains(path)) return nullptr;
  const std::optional<AssetPtr> own = LoadResourceFile(Resources::Root(), path);
  if (own && *own) return *own;
  // What the build generates, such as the sounds, lies beside the folder.
  const std::optional<AssetPtr> beside = LoadResourceFile(Files::ShareDirectory(), path);
  if (!own && !beside) filelessNames->emplace(path);
  return beside.value_or(nullptr);
}

}  // namespace

AssetPtr Resources::Load(std::string_view path) {
  if (const auto found = loadedResources->find(path); found != loadedResources->end()) return found->second;
  if (!IsSafeResourcePath(WithoutFragment(path))) return nullptr;
  AssetPtr asset = LoadResourceFiles(path);
  if (!asset) return Layouts::BuildAsset(path);
  loadedResources->emplace(path, asset);
  return asset;
}

void Resources::UnloadUnused() {
  std::erase_if(*loadedResources, [](const auto& entry) { return entry.second.use_count() == 1; });
}

AssetSource& Resources::Source() {
  static BuiltInSource source;
  return source;
}

const std::string& Resources::Root() { return ResourceRoot(); }
void Resources::SetRoot(std::string folder) {
  ResourceRoot() = std::move(folder);
  filelessNames->clear();
}

}  // namespace Vantle
