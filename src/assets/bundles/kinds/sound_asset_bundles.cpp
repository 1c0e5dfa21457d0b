/*
 * Loads audio clips for music and sound effects by sound id. Both classes search the same sound
 * table and read the same column, so one soundId gives the same bundle id in either; only the
 * suffix handed to Locate sets them apart.
 */
#include "assets/bundles/kinds/sound_asset_bundles.h"

#include "assets/bundles/kinds/find_row_or_warn.h"
#include "core/texts/asset_names.h"
#include "data/master_repositories.h"

namespace Vantle {

int BgmAssetBundle::GetAssetBundleId(int soundId) {
  const auto row = FindRowOrWarn<MasterSoundRepository>(soundId, "masterSoundDto");
  return row ? row->assetbundleId : 0;
}

std::string BgmAssetBundle::GetTagName(int soundId) {
  const auto row = FindRowOrWarn<MasterSoundRepository>(soundId, "masterSoundDto");
  // A missing row gives an empty tag, so 0 is not made into one.
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void BgmAssetBundle::LoadBgmSync(int soundId, const ClipCallback& callback) {
  Locate(Sync, GetAssetBundleId(soundId), GameString::BgmAssetBundleAudioSuffix).OnLoadAsset(callback).LoadAsset();
}

void BgmAssetBundle::LoadBgmAsync(int soundId, const ClipCallback& callback) {
  Locate(Async, GetAssetBundleId(soundId), GameString::BgmAssetBundleAudioSuffix).OnLoadAsset(callback).LoadAsset();
}

int SeAssetBundle::GetAssetBundleId(int soundId) {
  const auto row = FindRowOrWarn<MasterSoundRepository>(soundId, "masterSoundDto");
  return row ? row->assetbundleId : 0;
}

std::string SeAssetBundle::GetTagName(int soundId) {
  const auto row = FindRowOrWarn<MasterSoundRepository>(soundId, "masterSoundDto");
  return row ? CheckedTagName(row->assetbundleId) : "";
}

void SeAssetBundle::LoadSeSync(int soundId, const ClipCallback& callback) {
  // The suffix decides that an effect is looked for: a music id passed here still finds its row,
  // but then asks for the wrong asset name.
  Locate(Sync, GetAssetBundleId(soundId), GameString::SeAssetBundleAudioSuffix).OnLoadAsset(callback).LoadAsset();
}

void SeAssetBundle::LoadSeAsync(int soundId, const ClipCallback& callback) {
  Locate(Async, GetAssetBundleId(soundId), GameString::SeAssetBundleAudioSuffix).OnLoadAsset(callback).LoadAsset();
}

}  // namespace Vantle
