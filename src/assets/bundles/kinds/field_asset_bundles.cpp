/*
 * Turns ids of areas, plates, barricades, enemies, field items, gimmicks and skill effects into
 * bundle ids, and starts loads of the assets in those bundles. A loader that takes a master id
 * first sends it through its class's static lookup. It then gives Locate the bundle id, a Sync or
 * Async mode and the suffix of the wanted asset, attaches the callback and starts the load.
 * Loaders that take a plain bundle id skip the lookup. A missing master row becomes bundle id 0
 * and the load is still started, so the caller gets its answer through the callback.
 */
#include "assets/bundles/kinds/field_asset_bundles.h"

#include "assets/bundles/kinds/find_row_or_warn.h"
#include "core/texts/asset_names.h"
#include "data/master_repositories.h"

namespace Vantle {

// Asks the repository directly instead of through FindRowOrWarn, so an unknown area adds no
// warning here. A row with assetbundleId 12 gives 12; no row gives 0.
int AreaAssetBundle::GetAssetBundleId(int areaId) {
  const auto row = MasterAreaRepository().Find(areaId);
  return row ? row->assetbundleId : 0;
}

// An unknown area does not stop here: its 0 is passed on to UncheckedTagName. EnemyAssetBundle
// differs, as it returns an empty string without building a tag.
std::string AreaAssetBundle::GetTagName(int areaId) { return UncheckedTagName(GetAssetBundleId(areaId)); }

void AreaAssetBundle::LoadListIconImageSync(int areaId, const SpriteCallback& callback) {
  // The callback must be attached before LoadAsset, because a Sync load calls back before it
  // returns and a callback added later would miss the answer.
  Locate(Sync, GetAssetBundleId(areaId), GameString::AreaAssetBundleListIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void AreaAssetBundle::LoadListIconImageAsync(int areaId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(areaId), GameString::AreaAssetBundleListIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// No lookup translates the id here. An area id passed by mistake would be taken for a bundle id
// and lead to another bundle or to none.
void AreaAssetBundle::LoadBackGroundImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::AreaAssetBundleBackGroundImageSuffix).OnLoadAsset(callback).LoadAsset();
}

// The plate's id already is its bundle id, so no master row is read and there is no empty-string
// branch for a missing one.
std::string AreaImagePlateAssetBundle::GetTagName(int id) { return CheckedTagName(id); }

void AreaImagePlateAssetBundle::LoadIconSync(int id, const SpriteCallback& callback) {
  Locate(Sync, id, GameString::AreaImagePlateAssetBundleListIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

void AreaImagePlateAssetBundle::LoadIconAsync(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::AreaImagePlateAssetBundleListIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

std::string MissionImagePlateAssetBundle::GetTagName(int id) { return CheckedTagName(id); }

// Differs from the area plate's loader only in the suffix, which decides the asset that is looked
// for under the bundle id.
void MissionImagePlateAssetBundle::LoadIconSync(int id, const SpriteCallback& callback) {
  Locate(Sync, id, GameString::MissionImagePlateAssetBundleListIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

void MissionImagePlateAssetBundle::LoadIconAsync(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::MissionImagePlateAssetBundleListIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

// Like areas, an unknown barricade quietly becomes 0, which GetTagName then passes on.
int BarricadeAssetBundle::GetAssetBundleId(int barricadeId) {
  const auto row = MasterBarricadeRepository().Find(barricadeId);
  return row ? row->assetbundleId : 0;
}

std::string BarricadeAssetBundle::GetTagName(int barricadeId) {
  return UncheckedTagName(GetAssetBundleId(barricadeId));
}

void BarricadeAssetBundle::Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::BarricadeAssetBundleModelObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

int EnemyAssetBundle::GetAssetBundleId(int enemyId) {
  // The second argument only names the record in the warning; the repository type decides which
  // table is searched.
  const auto row = FindRowOrWarn<MasterEnemyRepository>(enemyId, "masterEnemyDto");
  return row ? row->assetbundleId : 0;
}

// Reads the row itself rather than calling GetAssetBundleId, because a bare 0 would not tell a
// missing row from a row that holds 0. Only the missing row gives the empty string; a 0 in the row
// still goes to CheckedTagName.
std::string EnemyAssetBundle::GetTagName(int enemyId) {
  const auto row = FindRowOrWarn<MasterEnemyRepository>(enemyId, "masterEnemyDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void EnemyAssetBundle::Load3dModelAsync(int enemyId, const TemplateCallback& callback) {
  // The lookup runs at once, even for an Async load, so the warning about an unknown enemy is
  // logged during this call, before the load with id 0 begins.
  Locate(Async, GetAssetBundleId(enemyId), GameString::EnemyAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// For callers that already hold the bundle id: it spares the search of the enemy table, and with
// it the warning.
void EnemyAssetBundle::Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::EnemyAssetBundleModelObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

int EnemyIconAssetBundle::GetAssetBundleId(int enemyId) {
  const auto row = FindRowOrWarn<MasterEnemyRepository>(enemyId, "masterEnemyDto");
  // Same enemy row as EnemyAssetBundle, but another column. For a row with assetbundleId 40 and
  // iconAssetbundleId 41, this gives 41 while the model's class gives 40.
  return row ? row->iconAssetbundleId : 0;
}

// Must read the same column as GetAssetBundleId above, or the tag would belong to a different
// bundle from the one the icon is loaded from.
std::string EnemyIconAssetBundle::GetTagName(int enemyId) {
  const auto row = FindRowOrWarn<MasterEnemyRepository>(enemyId, "masterEnemyDto");
  return row ? CheckedTagName(row->iconAssetbundleId) : "";
}

void EnemyIconAssetBundle::LoadIconSync(int enemyId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(enemyId), GameString::EnemyIconAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void EnemyIconAssetBundle::LoadIconAsync(int enemyId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(enemyId), GameString::EnemyIconAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// Silent like the area lookup: an unknown field item yields 0 without a warning from here.
int FieldItemAssetBundle::GetAssetBundleId(int fieldItemId) {
  const auto row = MasterFieldItemRepository().Find(fieldItemId);
  return row ? row->assetbundleId : 0;
}

std::string FieldItemAssetBundle::GetTagName(int fieldItemId) {
  return UncheckedTagName(GetAssetBundleId(fieldItemId));
}

void FieldItemAssetBundle::LoadModelSync(int fieldItemId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(fieldItemId), GameString::FieldItemAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// Ends in the same request as Load3dModelAsyncByAssetBundleId, with the master id resolved first;
// a change of suffix has to be made in both.
void FieldItemAssetBundle::LoadModelAsync(int fieldItemId, const TemplateCallback& callback) {
  Locate(Async, GetAssetBundleId(fieldItemId), GameString::FieldItemAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void FieldItemAssetBundle::Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::FieldItemAssetBundleModelObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

int GimmickAssetBundle::GetAssetBundleId(int gimmickId) {
  const auto row = MasterGimmickRepository().Find(gimmickId);
  return row ? row->assetbundleId : 0;
}

// The 0 of an unknown gimmick reaches UncheckedTagName as it is.
std::string GimmickAssetBundle::GetTagName(int gimmickId) { return UncheckedTagName(GetAssetBundleId(gimmickId)); }

void GimmickAssetBundle::LoadModelSync(int gimmickId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(gimmickId), GameString::GimmickAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void GimmickAssetBundle::LoadModelAsync(int gimmickId, const TemplateCallback& callback) {
  Locate(Async, GetAssetBundleId(gimmickId), GameString::GimmickAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void GimmickAssetBundle::Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::GimmickAssetBundleModelObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

// Uses another suffix than the model loaders, so one bundle id can serve for both the model and
// the break effect. Each needs its own call.
void GimmickAssetBundle::LoadBreakEffectAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::GimmickAssetBundleBreakEffectSuffix).OnLoadAsset(callback).LoadAsset();
}

int SkillEffectAssetBundle::GetAssetBundleID(int skillEffectId) {
  const auto row = FindRowOrWarn<MasterSkillEffectRepository>(skillEffectId, "masterSkillEffectDto");
  return row ? row->assetbundleId : 0;
}

std::string SkillEffectAssetBundle::GetTagName(int skillEffectId) {
  const auto row = FindRowOrWarn<MasterSkillEffectRepository>(skillEffectId, "masterSkillEffectDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

int SkillEffectAssetBundle::GetSoundAssetBundleId(int skillEffectId) {
  const auto row = FindRowOrWarn<MasterSkillEffectRepository>(skillEffectId, "masterSkillEffectDto");
  // The row's soundId is itself taken as a bundle id and is not looked up in the sound table. With
  // assetbundleId 30 and soundId 31, the effect loads from 30 and its sound from 31.
  return row ? row->soundId : 0;
}

// Belongs to the sound's bundle, not the effect's: the two have separate ids and so separate tags,
// and a caller that needs both must ask for both.
std::string SkillEffectAssetBundle::GetSoundTagName(int skillEffectId) {
  const auto row = FindRowOrWarn<MasterSkillEffectRepository>(skillEffectId, "masterSkillEffectDto");
  return row ? CheckedTagName(row->soundId) : "";
}

void SkillEffectAssetBundle::LoadSkillEffectAsync(int skillEffectId, const TemplateCallback& callback) {
  Locate(Async, GetAssetBundleID(skillEffectId), GameString::SkillEffectAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void SkillEffectAssetBundle::LoadSkillEffectSoundAsync(int skillEffectId, const TemplateCallback& callback) {
  // Independent of LoadSkillEffectAsync: neither waits for the other, so a caller must not count
  // on the order in which the two callbacks come.
  Locate(Async, GetSoundAssetBundleId(skillEffectId), GameString::SkillEffectAssetBundleSoundSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void SkillEffectAssetBundle::LoadSkillEffectAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::SkillEffectAssetBundleModelObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

void SkillEffectAssetBundle::LoadSkillEffectSoundAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::SkillEffectAssetBundleSoundSuffix).OnLoadAsset(callback).LoadAsset();
}

}  // namespace Vantle
