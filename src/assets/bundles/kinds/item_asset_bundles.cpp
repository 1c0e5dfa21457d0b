/*
 * Finds and loads the pictures of equipment and items and the prefab of the login bonus. The
 * classes differ in how they reach a bundle id: from the equipment row, from the item row behind
 * the equipment, from the icon repository by item id, or straight from the caller. The id then
 * goes to Locate with a suffix, and the result comes through the callback.
 */
#include "assets/bundles/kinds/item_asset_bundles.h"

#include "assets/bundles/asset_bundle_information.h"
#include "assets/bundles/kinds/find_row_or_warn.h"
#include "core/texts/asset_names.h"
#include "data/master_repositories.h"

namespace Vantle {
namespace {

// Goes from equipment to item in two steps. If equipment 7 has itemId 120, item 120 is returned. A
// missing equipment row ends the search at once, so only one warning is logged.
MasterItemRepository::Row FindItemOfEquipment(int equipmentId) {
  const auto equipment = FindRowOrWarn<MasterEquipmentRepository>(equipmentId, "masterEquipmentDto");
  // The key name "itemId" makes the second warning read itemId:120, which shows that the number
  // came from the equipment row and not from the caller.
  return equipment ? FindRowOrWarn<MasterItemRepository>(equipment->itemId, "masterItemDto", "itemId") : nullptr;
}

}  // namespace

// Reads the bundle of the equipment row itself; the icon's class below takes its bundle from the
// item row instead.
int EquipmentAssetBundle::GetAssetBundleId(int equipmentId) {
  const auto row = FindRowOrWarn<MasterEquipmentRepository>(equipmentId, "masterEquipmentDto");
  return row ? row->assetbundleId : 0;
}

std::string EquipmentAssetBundle::GetTagName(int equipmentId) {
  const auto row = FindRowOrWarn<MasterEquipmentRepository>(equipmentId, "masterEquipmentDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void EquipmentAssetBundle::LoadImageSync(int equipmentId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(equipmentId), GameString::EquipmentAssetBundleImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void EquipmentAssetBundle::LoadCutinImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Sync, id, GameString::EquipmentAssetBundleSkillCutInSuffix).OnLoadAsset(callback).LoadSprite();
}

int EquipmentIconAssetBundle::GetAssetBundleId(int equipmentId) {
  const auto item = FindItemOfEquipment(equipmentId);
  return item ? item->assetbundleId : 0;
}

std::string EquipmentIconAssetBundle::GetTagName(int equipmentId) {
  const auto item = FindItemOfEquipment(equipmentId);
  // Empty if either row is missing, the equipment or its item; the logged warning tells which.
  return item ? CheckedTagName(item->assetbundleId) : "";
}

void EquipmentIconAssetBundle::LoadImageSync(int equipmentId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(equipmentId), GameString::EquipmentIconAssetBundleImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void EquipmentIconAssetBundle::LoadImageAsync(int equipmentId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(equipmentId), GameString::EquipmentIconAssetBundleImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void EquipmentIconAssetBundle::LoadImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::EquipmentIconAssetBundleImageSuffix).OnLoadAsset(callback).LoadAsset();
}

int ItemIconAssetBundle::GetAssetBundleId(int itemId) {
  // Searches by item id, not by the entry's own id, and reads no item row. An item without an
  // entry gives 0, with no warning from here.
  const auto info = ItemIconAssetBundleRepository().FindByItemId(itemId);
  return info ? info->assetBundleId : 0;
}

void ItemIconAssetBundle::LoadIconImageSync(int itemId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(itemId), GameString::ItemIconAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void ItemIconAssetBundle::LoadIconImageAsync(int itemId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(itemId), GameString::ItemIconAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void ItemIconAssetBundle::LoadCharacterIconImageSync(int itemId, const SpriteCallback& callback) {
  // Keeps the bundle found for the item but looks in it for the small character icon, so it suits
  // items whose bundle holds an asset of that suffix.
  Locate(Sync, GetAssetBundleId(itemId), GameString::CharacterIconAssetBundleSmallIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// The caller supplies the bundle id, as this class has no lookup.
void LoginBonusAssetBundle::LoadPrefabSync(int id, const TemplateCallback& callback) {
  Locate(Sync, id, GameString::LoginBonusAssetBundleObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

void LoginBonusAssetBundle::LoadPrefabAsync(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::LoginBonusAssetBundleObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

}  // namespace Vantle
