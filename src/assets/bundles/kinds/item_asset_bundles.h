// Equipment, items and the login bonus board.
#pragma once

#include "assets/bundles/asset_bundle_base.h"

namespace Vantle {

// Its image comes from the equipment's own bundle, while its cut-in is asked for by bundle id.
class EquipmentAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int equipmentId);
  static std::string GetTagName(int equipmentId);

  void LoadImageSync(int equipmentId, const SpriteCallback& callback);
  // Despite its name, it calls back before it returns.
  void LoadCutinImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

// Takes equipment ids, yet the icon belongs to the item that the equipment points to. Do not mix
// its bundle ids with those of EquipmentAssetBundle.
class EquipmentIconAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int equipmentId);
  static std::string GetTagName(int equipmentId);

  void LoadImageSync(int equipmentId, const SpriteCallback& callback);
  void LoadImageAsync(int equipmentId, const SpriteCallback& callback);
  void LoadImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

// Offers no tag name, only the bundle id and the loads.
class ItemIconAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int itemId);

  void LoadIconImageSync(int itemId, const SpriteCallback& callback);
  void LoadIconImageAsync(int itemId, const SpriteCallback& callback);
  // Still takes an item id, not a character id.
  void LoadCharacterIconImageSync(int itemId, const SpriteCallback& callback);
};

// Both methods take a bundle id and ask for the same object; only the mode differs.
class LoginBonusAssetBundle : public AssetBundleBase {
 public:
  void LoadPrefabSync(int id, const TemplateCallback& callback);
  void LoadPrefabAsync(int id, const TemplateCallback& callback);
};

}  // namespace Vantle
