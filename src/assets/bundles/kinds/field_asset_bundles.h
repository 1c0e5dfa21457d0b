// Areas, and what stands on the battle field.
#pragma once

#include "assets/bundles/asset_bundle_base.h"

namespace Vantle {

// The list icon is requested by area id, the background by bundle id. GetAssetBundleId links the
// two, and being static it needs no loader.
class AreaAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int areaId);
  static std::string GetTagName(int areaId);

  void LoadListIconImageSync(int areaId, const SpriteCallback& callback);
  void LoadListIconImageAsync(int areaId, const SpriteCallback& callback);
  void LoadBackGroundImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

// Has no GetAssetBundleId, since its methods take the bundle id as it is.
class AreaImagePlateAssetBundle : public AssetBundleBase {
 public:
  static std::string GetTagName(int id);

  void LoadIconSync(int id, const SpriteCallback& callback);
  void LoadIconAsync(int id, const SpriteCallback& callback);
};

// Has the same shape as AreaImagePlateAssetBundle, but asks for a different suffix.
class MissionImagePlateAssetBundle : public AssetBundleBase {
 public:
  static std::string GetTagName(int id);

  void LoadIconSync(int id, const SpriteCallback& callback);
  void LoadIconAsync(int id, const SpriteCallback& callback);
};

// Offers no load by barricade id: call GetAssetBundleId first and pass on the result.
class BarricadeAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int barricadeId);
  static std::string GetTagName(int barricadeId);

  void Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback);
};

// An unknown enemy id is logged as a warning by each method that takes one, so asking for the id
// and then the tag warns twice.
class EnemyAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int enemyId);
  static std::string GetTagName(int enemyId);

  void Load3dModelAsync(int enemyId, const TemplateCallback& callback);
  void Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback);
};

// Takes the same enemy ids as EnemyAssetBundle but leads to the icon's bundle; the bundle ids of
// the two classes are not interchangeable.
class EnemyIconAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int enemyId);
  static std::string GetTagName(int enemyId);

  void LoadIconSync(int enemyId, const SpriteCallback& callback);
  void LoadIconAsync(int enemyId, const SpriteCallback& callback);
};

// Unknown ids are not warned about here, so a null in the callback may be the first sign of a
// wrong fieldItemId.
class FieldItemAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int fieldItemId);
  static std::string GetTagName(int fieldItemId);

  void LoadModelSync(int fieldItemId, const SpriteCallback& callback);
  void LoadModelAsync(int fieldItemId, const TemplateCallback& callback);
  void Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback);
};

class GimmickAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int gimmickId);
  static std::string GetTagName(int gimmickId);

  void LoadModelSync(int gimmickId, const SpriteCallback& callback);
  void LoadModelAsync(int gimmickId, const TemplateCallback& callback);
  void Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback);
  // Takes a bundle id; a caller with a gimmickId gets one from GetAssetBundleId.
  void LoadBreakEffectAsyncByAssetBundleId(int id, const TemplateCallback& callback);
};

// Handles two bundles for each skill effect, one for the effect and one for its sound, with an id,
// a tag and loaders for each.
class SkillEffectAssetBundle : public AssetBundleBase {
 public:
  // Spelt with a capital ID, unlike the lookups of the other classes.
  static int GetAssetBundleID(int skillEffectId);
  static std::string GetTagName(int skillEffectId);
  static int GetSoundAssetBundleId(int skillEffectId);
  static std::string GetSoundTagName(int skillEffectId);

  void LoadSkillEffectAsync(int skillEffectId, const TemplateCallback& callback);
  void LoadSkillEffectSoundAsync(int skillEffectId, const TemplateCallback& callback);
  void LoadSkillEffectAsyncByAssetBundleId(int id, const TemplateCallback& callback);
  void LoadSkillEffectSoundAsyncByAssetBundleId(int id, const TemplateCallback& callback);
};

}  // namespace Vantle
