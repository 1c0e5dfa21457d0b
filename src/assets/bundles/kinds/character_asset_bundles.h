// The pictures, icons and voices of characters, and the protagonist.
#pragma once

#include "assets/bundles/asset_bundle_base.h"

namespace Vantle {

// Stand and silhouette pictures, found through the records of
// CharacterAssetBundleInformationRepository.
class CharacterAssetBundle : public AssetBundleBase {
 public:
  // Gives 0 when no record can be made for the character.
  static int GetAssetBundleId(int characterId);

  void LoadStandImageSync(int characterId, const SpriteCallback& callback);
  void LoadStandImageAsync(int characterId, const SpriteCallback& callback);
  void LoadSilhouetteImageSync(int characterId, const SpriteCallback& callback);
  void LoadSilhouetteImageAsync(int characterId, const SpriteCallback& callback);
};

// Icons found through the character's item, so their bundle is looked up separately from that of
// the stand image.
class CharacterIconAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int characterId);

  void LoadSmallIconImageSync(int characterId, const SpriteCallback& callback);
  void LoadSmallIconImageAsync(int characterId, const SpriteCallback& callback);
  void LoadLargeIconImageSync(int characterId, const SpriteCallback& callback);
  void LoadLargeIconImageAsync(int characterId, const SpriteCallback& callback);
  // Expects the id that GetAssetBundleId of this class gives, not a character id.
  void LoadSmallIconImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

// Voice clips, kept in a bundle that the character's master row names separately from its
// pictures.
class CharacterVoiceAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int characterId);
  static std::string GetTagName(int characterId);

  void LoadVoiceSync(int characterId, int voiceId, const ClipCallback& callback);
  // The id selects the bundle and voiceId the clip within it.
  void LoadVoiceSyncByAssetBundleId(int id, int voiceId, const ClipCallback& callback);
};

// Offers a tag by character id, but its one load needs the bundle id, which the caller must bring.
class InGameCharacterAssetBundle : public AssetBundleBase {
 public:
  static std::string GetTagName(int characterId);

  void LoadCutinImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

// Icons from the bundle named by assetbundleId in the character's row, without the detour through
// the item that CharacterIconAssetBundle takes.
class InGameCharacterIconAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int characterId);
  // Empty when the character has no master row.
  static std::string GetTagName(int characterId);

  void LoadSmallIconImageAsync(int characterId, const SpriteCallback& callback);
  void LoadLargeIconImageAsync(int characterId, const SpriteCallback& callback);
  void LoadSmallIconImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
  void LoadLargeIconImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

// Icons for characters in the gacha page's pickup information; for others the id is 0 and the tag
// empty.
class PickUpCharacterIconAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int characterId);
  static std::string GetTagName(int characterId);

  void LoadIconSync(int characterId, const SpriteCallback& callback);
  void LoadIconAsync(int characterId, const SpriteCallback& callback);
};

// The protagonist's pictures and model, all in the one bundle named by the player's master row.
// Every load here is asynchronous, so callbacks must not rely on running before the call returns.
class PlayerAssetBundle : public AssetBundleBase {
 public:
  static int GetAssetBundleId(int playerId);
  static std::string GetTagName(int playerId);

  void LoadStandImageAsync(int playerId, const SpriteCallback& callback);
  void LoadIconAsync(int playerId, const SpriteCallback& callback);
  void LoadLargeIconAsync(int playerId, const SpriteCallback& callback);
  void Load3dModelAsync(int playerId, const TemplateCallback& callback);
  void LoadIconAsyncByAssetBundleId(int id, const SpriteCallback& callback);
  void Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback);
  void LoadCutinImageAsyncByAssetBundleId(int id, const SpriteCallback& callback);
};

}  // namespace Vantle
