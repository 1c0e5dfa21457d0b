// What is loaded by name from the built-in resources or from a bundle: pictures, sounds, templates and data.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace Vantle {

class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string name) : name(std::move(name)) {}
  virtual ~Asset() = default;

  const std::string& Name() const { return name; }

 protected:
  std::string name;
};

using AssetPtr = std::shared_ptr<const Asset>;

// Null when the asset is of another class.
template <class T>
std::shared_ptr<const T> AssetAs(const AssetPtr& asset) {
  return std::dynamic_pointer_cast<const T>(asset);
}

// The type "data": a JSON or text file.
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string text) : Asset(std::move(name)), Text(std::move(text)) {}

  std::string Text;
};

// Where the names in a layout are looked up.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // Null when there is none.
  virtual AssetPtr Find(std::string_view name) = 0;
};

struct AssetFile {
  std::string Name;       // As it was asked for.
  std::string Fragment;   // What follows a '#' in the name: a part of the file.
  std::string Extension;  // With its dot.
  std::string Bytes;
  AssetSource* Source = nullptr;  // Its neighbours; valid only while it is decoded.
};

// Returns null, or throws, for a file that it cannot decode.
using AssetDecoder = AssetPtr (*)(const AssetFile& file);

// `type` is the folder of such assets in a bundle; `extensions` are those tried among the built-in resources. A decoder
// that touches nothing but its file may run on any thread.
bool RegisterAssetType(std::string_view type, AssetDecoder decode, std::initializer_list<std::string_view> extensions,
                       bool onAnyThread = false);

// In a .cpp file: VANTLE_ASSET_TYPE(sprite, DecodeSprite, ".svg", ".png")
#define VANTLE_ASSET_TYPE(type, decode, ...)                      \
  [[maybe_unused]] static const bool assetTypeRegistered_##type = \
      ::Vantle::RegisterAssetType(#type, decode, {__VA_ARGS__});
// The same for a decoder that may run on any thread.
#define VANTLE_ASSET_TYPE_ON_ANY_THREAD(type, decode, ...)        \
  [[maybe_unused]] static const bool assetTypeRegistered_##type = \
      ::Vantle::RegisterAssetType(#type, decode, {__VA_ARGS__}, true);

}  // namespace Vantle
