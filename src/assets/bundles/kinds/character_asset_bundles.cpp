/*
 * Finds which asset bundle belongs to a character or the protagonist, and loads one picture, voice
 * clip or model from it. Where the bundle id comes from depends on the class: a kept record, a
 * master row or a gacha pickup record. A load hands that id and the suffix of the wanted asset to
 * Locate, sets the callback, and only then starts. A failed lookup gives id 0, which the loads
 * pass on untested, so the outcome is left to the loading chain. The loads whose names end in
 * ByAssetBundleId skip the lookup for callers that already hold the bundle's id.
 */
#include "assets/bundles/kinds/character_asset_bundles.h"

#include "assets/bundles/asset_bundle_information.h"
#include "assets/bundles/kinds/find_row_or_warn.h"
#include "core/texts/asset_names.h"
#include "data/master_repositories.h"
#include "domain/gacha/gacha_information.h"

namespace Vantle {

int CharacterAssetBundle::GetAssetBundleId(int characterId) {
  // The repository object is a temporary, but its records live in static storage, so an answer
  // found once serves later calls too. Null means that a master row along the way is missing.
  const auto info = CharacterAssetBundleInformationRepository().FindByCharacterId(characterId);
  return info ? info->assetBundleId : 0;
}

// The bundle id is looked up first, and the suffix then picks the asset within that bundle. If
// character 7 has a record with assetBundleId 42, Locate gets 42 and the stand image suffix;
// without a record it gets 0.
void CharacterAssetBundle::LoadStandImageSync(int characterId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(characterId), GameString::CharacterAssetBundleStandImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// The callback can run after this method has returned, so whatever it captures must live until
// then.
void CharacterAssetBundle::LoadStandImageAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::CharacterAssetBundleStandImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// Reads from the same bundle as the stand image; only the suffix differs.
void CharacterAssetBundle::LoadSilhouetteImageSync(int characterId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(characterId), GameString::CharacterAssetBundleSilhouetteImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void CharacterAssetBundle::LoadSilhouetteImageAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::CharacterAssetBundleSilhouetteImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// Asks the icon repository, whose records lead to the bundle of the character's item. The result
// is therefore not interchangeable with CharacterAssetBundle::GetAssetBundleId for the same
// character.
int CharacterIconAssetBundle::GetAssetBundleId(int characterId) {
  const auto info = CharacterIconAssetBundleRepository().FindByCharacterId(characterId);
  return info ? info->assetBundleId : 0;
}

void CharacterIconAssetBundle::LoadSmallIconImageSync(int characterId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(characterId), GameString::CharacterIconAssetBundleSmallIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void CharacterIconAssetBundle::LoadSmallIconImageAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::CharacterIconAssetBundleSmallIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// The small and the large icon share one bundle and are told apart by suffix alone.
void CharacterIconAssetBundle::LoadLargeIconImageSync(int characterId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(characterId), GameString::CharacterIconAssetBundleLargeIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void CharacterIconAssetBundle::LoadLargeIconImageAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::CharacterIconAssetBundleLargeIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// The id is used as it stands. A character id passed here by mistake would be taken for the id of
// some bundle, with no lookup to catch it.
void CharacterIconAssetBundle::LoadSmallIconImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::CharacterIconAssetBundleSmallIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

int CharacterVoiceAssetBundle::GetAssetBundleId(int characterId) {
  const auto row = MasterCharacterRepository().Find(characterId);
  // Voices have their own column in the character row, apart from the assetbundleId that the
  // in-game classes read.
  return row ? row->voiceAssetbundleId : 0;
}

std::string CharacterVoiceAssetBundle::GetTagName(int characterId) {
  // A missing character is not stopped here: its id 0 goes on to UncheckedTagName. The other
  // GetTagName methods return an empty string in that case.
  return UncheckedTagName(GetAssetBundleId(characterId));
}

void CharacterVoiceAssetBundle::LoadVoiceSync(int characterId, int voiceId, const ClipCallback& callback) {
  // Only the lookup happens here, so both ways of asking for a voice build the asset name in one
  // place.
  LoadVoiceSyncByAssetBundleId(GetAssetBundleId(characterId), voiceId, callback);
}

void CharacterVoiceAssetBundle::LoadVoiceSyncByAssetBundleId(int id, int voiceId, const ClipCallback& callback) {
  // The asset depends on voiceId as well as on a suffix, so VoiceAssetName supplies the name
  // instead of the suffix given to Locate. It has to come before LoadAsset, which starts the load.
  Locate(Sync, id, "")
      .VoiceAssetName(GameString::CharacterVoiceAssetBundleAudioSuffix, voiceId)
      .OnLoadAsset(callback)
      .LoadAsset();
}

std::string InGameCharacterAssetBundle::GetTagName(int characterId) {
  // Goes straight to the character's master row, not through the kept records that
  // CharacterAssetBundle uses.
  const auto row = FindRowOrWarn<MasterCharacterRepository>(characterId, "masterCharacterDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void InGameCharacterAssetBundle::LoadCutinImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  // Ends with LoadSprite, unlike the icon loads, which end with LoadAsset.
  Locate(Async, id, GameString::InGameCharacterAssetBundleCutinImageSuffix).OnLoadAsset(callback).LoadSprite();
}

// Reads the same column that InGameCharacterAssetBundle::GetTagName turns into a tag, so the
// cut-in picture and these icons belong to one bundle. A row with assetbundleId 42 gives 42 here,
// and no row gives 0.
int InGameCharacterIconAssetBundle::GetAssetBundleId(int characterId) {
  const auto row = FindRowOrWarn<MasterCharacterRepository>(characterId, "masterCharacterDto");
  return row ? row->assetbundleId : 0;
}

std::string InGameCharacterIconAssetBundle::GetTagName(int characterId) {
  // The row is looked up again instead of calling GetAssetBundleId, so that a missing row yields
  // an empty string and CheckedTagName is never given the 0 that stands for it.
  const auto row = FindRowOrWarn<MasterCharacterRepository>(characterId, "masterCharacterDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void InGameCharacterIconAssetBundle::LoadSmallIconImageAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::InGameCharacterIconAssetBundleSmallIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void InGameCharacterIconAssetBundle::LoadLargeIconImageAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::InGameCharacterIconAssetBundleLargeIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void InGameCharacterIconAssetBundle::LoadSmallIconImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::InGameCharacterIconAssetBundleSmallIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

// For a caller that already has the assetbundleId of the character's row; the character table is
// not searched.
void InGameCharacterIconAssetBundle::LoadLargeIconImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::InGameCharacterIconAssetBundleLargeIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

int PickUpCharacterIconAssetBundle::GetAssetBundleId(int characterId) {
  // The bundle comes from the gacha page's pickup information, not from the character's master
  // row. A character without a pickup record gets 0 even if the master data knows it.
  const auto pickup = GachaPagePickupInformationRepository().FindCharacterId(characterId);
  return pickup ? pickup->AssetbundleId : 0;
}

std::string PickUpCharacterIconAssetBundle::GetTagName(int characterId) {
  const auto pickup = GachaPagePickupInformationRepository().FindCharacterId(characterId);
  return pickup ? CheckedTagName(pickup->AssetbundleId) : "";
}

void PickUpCharacterIconAssetBundle::LoadIconSync(int characterId, const SpriteCallback& callback) {
  Locate(Sync, GetAssetBundleId(characterId), GameString::PickUpCharacterIconAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void PickUpCharacterIconAssetBundle::LoadIconAsync(int characterId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(characterId), GameString::PickUpCharacterIconAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

int PlayerAssetBundle::GetAssetBundleId(int playerId) {
  // Player ids are keys of a table of their own, so a character id must not be passed to this
  // class.
  const auto row = FindRowOrWarn<MasterPlayerRepository>(playerId, "masterPlayerDto");
  return row ? row->assetbundleId : 0;
}

std::string PlayerAssetBundle::GetTagName(int playerId) {
  const auto row = FindRowOrWarn<MasterPlayerRepository>(playerId, "masterPlayerDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void PlayerAssetBundle::LoadStandImageAsync(int playerId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(playerId), GameString::PlayerAssetBundleStandImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void PlayerAssetBundle::LoadIconAsync(int playerId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(playerId), GameString::PlayerAssetBundleIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void PlayerAssetBundle::LoadLargeIconAsync(int playerId, const SpriteCallback& callback) {
  Locate(Async, GetAssetBundleId(playerId), GameString::PlayerAssetBundleLargeIconImageSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

// The model comes from the same bundle as the player's pictures, but the callback takes a
// template, not a sprite.
void PlayerAssetBundle::Load3dModelAsync(int playerId, const TemplateCallback& callback) {
  Locate(Async, GetAssetBundleId(playerId), GameString::PlayerAssetBundleModelObjectSuffix)
      .OnLoadAsset(callback)
      .LoadAsset();
}

void PlayerAssetBundle::LoadIconAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::PlayerAssetBundleIconImageSuffix).OnLoadAsset(callback).LoadAsset();
}

void PlayerAssetBundle::Load3dModelAsyncByAssetBundleId(int id, const TemplateCallback& callback) {
  Locate(Async, id, GameString::PlayerAssetBundleModelObjectSuffix).OnLoadAsset(callback).LoadAsset();
}

// Like the characters' cut-in, this is requested with LoadSprite, while the player's other
// pictures use LoadAsset.
void PlayerAssetBundle::LoadCutinImageAsyncByAssetBundleId(int id, const SpriteCallback& callback) {
  Locate(Async, id, GameString::PlayerAssetBundleSkillCutInImageSuffix).OnLoadAsset(callback).LoadSprite();
}

}  // namespace Vantle
