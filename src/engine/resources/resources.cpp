#include "engine/resources/resources.h"

#include <algorithm>
#include <map>

#include "base/files.h"
#include "base/static_store.h"
#include "base/text.h"
#include "engine/layout/layouts.h"
#include "engine/resources/asset_types.h"

namespace Vantle {
namespace {

StaticStore<std::map<std::string, AssetPtr, std::less<>>> loadedResources;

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

AssetPtr LoadResourceFile(const std::string& folder, std::string_view name) {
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
  return nullptr;
}

}  // namespace

AssetPtr Resources::Load(std::string_view path) {
  if (const auto found = loadedResources->find(path); found != loadedResources->end()) return found->second;
  if (!IsSafeResourcePath(WithoutFragment(path))) return nullptr;
  AssetPtr asset = LoadResourceFile(Root(), path);
  // What the build generates, such as the sounds, lies beside the folder.
  if (!asset) asset = LoadResourceFile(Files::ShareDirectory(), path);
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
void Resources::SetRoot(std::string folder) { ResourceRoot() = std::move(folder); }

}  // namespace Vantle
