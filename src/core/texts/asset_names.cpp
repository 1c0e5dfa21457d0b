/*
 * Gives the asset-name suffixes their values. Each one becomes part of a lookup name, so a changed
 * character asks for a different asset, and the compiler cannot notice. The pointers are
 * initialised from string literals, before any dynamic initialisation, so other static objects can
 * already read them at start-up.
 */
#include "core/texts/asset_names.h"

namespace Vantle {

// Suffixes that turn a bundle's base name into the name of one asset in it.
const char* const GameString::CharacterAssetBundleStandImageSuffix = "_image_out_game";
const char* const GameString::CharacterAssetBundleSilhouetteImageSuffix = "_image_silhouette";
// A pattern, not a plain suffix: the number has to be filled in first. In .NET format notation D6
// pads a whole number to six digits, so 42 gives character_voice000042.
const char* const GameString::CharacterVoiceAssetBundleAudioSuffix = "character_voice{0:D6}";
const char* const GameString::CharacterIconAssetBundleSmallIconImageSuffix = "_small";
const char* const GameString::CharacterIconAssetBundleLargeIconImageSuffix = "_large";
const char* const GameString::ItemIconAssetBundleIconImageSuffix = "";
// The area plate and mission plate suffixes hold the same text, but each is its own constant:
// changing one leaves the others as they are.
const char* const GameString::AreaAssetBundleListIconImageSuffix = "_list_icon";
const char* const GameString::AreaAssetBundleBackGroundImageSuffix = "_in_game_background";
const char* const GameString::AreaImagePlateAssetBundleListIconImageSuffix = "_list_icon";
const char* const GameString::BarricadeAssetBundleModelObjectSuffix = "";
const char* const GameString::BgmAssetBundleAudioSuffix = "";
const char* const GameString::EnemyAssetBundleModelObjectSuffix = "";
const char* const GameString::EnemyIconAssetBundleIconImageSuffix = "";
const char* const GameString::EquipmentAssetBundleImageSuffix = "_image";
// Begins with the whole of EquipmentAssetBundleImageSuffix, so only a comparison of the full name
// tells the two assets apart.
const char* const GameString::EquipmentAssetBundleSkillCutInSuffix = "_image_skill_cut_in";
const char* const GameString::EquipmentIconAssetBundleImageSuffix = "";
const char* const GameString::FieldItemAssetBundleModelObjectSuffix = "";
const char* const GameString::GimmickAssetBundleModelObjectSuffix = "";
const char* const GameString::GimmickAssetBundleBreakEffectSuffix = "_break";
const char* const GameString::InGameCharacterAssetBundleCutinImageSuffix = "_image_skill_cut_in";
const char* const GameString::InGameCharacterIconAssetBundleSmallIconImageSuffix = "_small";
const char* const GameString::InGameCharacterIconAssetBundleLargeIconImageSuffix = "_large";
const char* const GameString::MissionImagePlateAssetBundleListIconImageSuffix = "_list_icon";
const char* const GameString::PickUpCharacterIconAssetBundleIconImageSuffix = "_Icon";
const char* const GameString::PlayerAssetBundleStandImageSuffix = "_image";
const char* const GameString::PlayerAssetBundleIconImageSuffix = "_icon";
// Written as one word, unlike the "_large" of the character icon bundles.
const char* const GameString::PlayerAssetBundleLargeIconImageSuffix = "_largeicon";
const char* const GameString::PlayerAssetBundleModelObjectSuffix = "_3dmodel";
const char* const GameString::PlayerAssetBundleSkillCutInImageSuffix = "_image_skill_cut_in";
const char* const GameString::SeAssetBundleAudioSuffix = "";
const char* const GameString::SkillEffectAssetBundleModelObjectSuffix = "";
const char* const GameString::SkillEffectAssetBundleSoundSuffix = "";
const char* const GameString::StoryAssetBundleObjectSuffix = "_data";
const char* const GameString::StoryCharacterAssetBundleObjectSuffix = "";
const char* const GameString::LoginBonusAssetBundleObjectSuffix = "";

}  // namespace Vantle
