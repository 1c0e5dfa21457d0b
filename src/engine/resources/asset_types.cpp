/*
 * Collects the asset types that the registration macros add during static initialisation, and lets
 * the loaders look them up and decode through them.
 */
#include "engine/resources/asset_types.h"

#include "base/log.h"

namespace Vantle {
namespace {

// Filled before main and never changed, so it is no static store.
std::vector<AssetType>& RegisteredAssetTypes() {
  // Made on the first call, so a registration from another source file works whichever is
  // initialised first.
  static std::vector<AssetType> types;
  return types;
}

AssetPtr DecodeTextAsset(const AssetFile& file) { return std::make_shared<TextAsset>(file.Name, file.Bytes); }

}  // namespace

VANTLE_ASSET_TYPE(data, DecodeTextAsset, ".json", ".txt")

bool RegisterAssetType(std::string_view type, AssetDecoder decode, std::initializer_list<std::string_view> extensions,
                       bool onAnyThread) {
  RegisteredAssetTypes().push_back({std::string(type), decode, {extensions.begin(), extensions.end()}, onAnyThread});
  return true;
}

const std::vector<AssetType>& AssetType::All() { return RegisteredAssetTypes(); }

AssetPtr AssetType::DecodeOrLog(const AssetFile& file) const {
  // Stands when the decoder returns null; an exception's own message replaces it.
  std::string reason = "it is not a valid " + Name;
  try {
    if (AssetPtr asset = Decode(file)) return asset;
  } catch (const std::exception& error) {
    reason = error.what();
  }
  Log::Error("Cannot load the asset {0}: {1}", file.Name, reason);
  return nullptr;
}

std::string_view WithoutFragment(std::string_view name) { return name.substr(0, name.find('#')); }

AssetFile AssetFileNamed(std::string_view name) {
  const size_t mark = name.find('#');
  // "atlas#gold" keeps its whole name and gets the fragment "gold". Extension, bytes and source
  // are left for the caller to fill in.
  return {std::string(name), mark == std::string_view::npos ? "" : std::string(name.substr(mark + 1))};
}

}  // namespace Vantle
