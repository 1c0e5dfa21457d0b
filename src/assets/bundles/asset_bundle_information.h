#pragma once

// Which bundle holds a character's pictures, a character's icons or an item's icon. Each answer takes several searches
// of the master tables, so it is kept for the rest of the process, and found again by each of its keys at once.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/static_store.h"
#include "core/singletons/singleton_base.h"

namespace Vantle {

struct AssetBundleInformation {
  int id = 0;  // Of the character or the item.
  int assetBundleId = 0;
  std::string tagName;
};

using AssetBundleInformationPtr = std::shared_ptr<const AssetBundleInformation>;

// Each operation gives null when a master row along its way is missing.
class AssetBundleInformationFactory {
 public:
  static AssetBundleInformationPtr Create(int id, int assetBundleId, std::string tagName);

  static AssetBundleInformationPtr CreateCharacterByCharacterId(int characterId);
  static AssetBundleInformationPtr CreateCharacterByAssetBundleId(int assetBundleId);
  static AssetBundleInformationPtr CreateCharacterByTagName(const std::string& tagName);

  // A character's icon is that of its item.
  static AssetBundleInformationPtr CreateCharacterIconByCharacterId(int characterId);
  static AssetBundleInformationPtr CreateCharacterIconByAssetBundleId(int assetBundleId);
  static AssetBundleInformationPtr CreateCharacterIconByTagName(const std::string& tagName);

  static AssetBundleInformationPtr CreateItemIconByItemId(int itemId);
  static AssetBundleInformationPtr CreateItemIconByAssetBundleId(int assetBundleId);
  static AssetBundleInformationPtr CreateItemIconByTagName(const std::string& tagName);
};

template <class T>
class AssetBundleRepositoryBase : public SingletonBase<T> {
 public:
  void Add(AssetBundleInformationPtr info) const {
    if (!info) return;
    // The earliest record with a key is the one found by it.
    stored->byId.emplace(info->id, info);
    stored->byAssetBundleId.emplace(info->assetBundleId, info);
    stored->byTagName.emplace(info->tagName, info);
    stored->list.push_back(std::move(info));
  }
  const std::vector<AssetBundleInformationPtr>& GetAll() const { return stored->list; }
  void Delete() const { *stored = {}; }

 protected:
  // The earliest record with this key, made by `create` if there is none yet.
  template <class Key, class Create>
  AssetBundleInformationPtr Find(Key AssetBundleInformation::*field, const Key& key, Create create) const {
    const auto& index = IndexBy(field);
    if (const auto found = index.find(key); found != index.end()) return found->second;
    auto created = create(key);
    Add(created);
    return created;
  }

 private:
  struct Records {
    std::vector<AssetBundleInformationPtr> list;
    std::unordered_map<int, AssetBundleInformationPtr> byId;
    std::unordered_map<int, AssetBundleInformationPtr> byAssetBundleId;
    std::unordered_map<std::string, AssetBundleInformationPtr> byTagName;
  };

  static const std::unordered_map<int, AssetBundleInformationPtr>& IndexBy(int AssetBundleInformation::*field) {
    return field == &AssetBundleInformation::id ? stored->byId : stored->byAssetBundleId;
  }
  static const std::unordered_map<std::string, AssetBundleInformationPtr>& IndexBy(
      std::string AssetBundleInformation::*) {
    return stored->byTagName;
  }

  inline static StaticStore<Records> stored;
};

class CharacterAssetBundleInformationRepository
    : public AssetBundleRepositoryBase<CharacterAssetBundleInformationRepository> {
 public:
  AssetBundleInformationPtr FindByCharacterId(int characterId) const;
  AssetBundleInformationPtr FindByAssetBundleId(int assetBundleId) const;
  AssetBundleInformationPtr FindByTagName(const std::string& tagName) const;
};

class CharacterIconAssetBundleRepository : public AssetBundleRepositoryBase<CharacterIconAssetBundleRepository> {
 public:
  AssetBundleInformationPtr FindByCharacterId(int characterId) const;
  AssetBundleInformationPtr FindByAssetBundleId(int assetBundleId) const;
  AssetBundleInformationPtr FindByTagName(const std::string& tagName) const;
};

class ItemIconAssetBundleRepository : public AssetBundleRepositoryBase<ItemIconAssetBundleRepository> {
 public:
  AssetBundleInformationPtr FindByItemId(int itemId) const;
  AssetBundleInformationPtr FindByAssetBundleId(int assetBundleId) const;
  AssetBundleInformationPtr FindByTagName(const std::string& tagName) const;
};

}  // namespace Vantle
