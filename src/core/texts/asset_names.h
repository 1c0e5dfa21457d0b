/*
 * Declares the suffixes as constant pointers whose values are set in the matching source file. A
 * const variable at namespace scope is private to its source file by default, so extern is what
 * makes all includers share one definition. The values are not visible here, so they cannot be
 * used in constant expressions, and changing one does not recompile the includers.
 */
#pragma once

// Suffixes that turn a bundle's base name into the name of one asset in it. Placeholders such as {0} are filled by
// Format.

namespace Vantle {

namespace GameString {
// Suffixes that turn a bundle's base name into the name of one asset in it.
extern const char* const CharacterAssetBundleStandImageSuffix;
extern const char* const CharacterAssetBundleSilhouetteImageSuffix;
// Holds a placeholder for a number, so it must go through Format before it can name an asset.
extern const char* const CharacterVoiceAssetBundleAudioSuffix;
extern const char* const CharacterIconAssetBundleSmallIconImageSuffix;
extern const char* const CharacterIconAssetBundleLargeIconImageSuffix;
extern const char* const ItemIconAssetBundleIconImageSuffix;
extern const char* const AreaAssetBundleListIconImageSuffix;
// Belongs to the same bundle kind as the list icon above; the suffix alone chooses between the
// two.
extern const char* const AreaAssetBundleBackGroundImageSuffix;
extern const char* const AreaImagePlateAssetBundleListIconImageSuffix;
extern const char* const BarricadeAssetBundleModelObjectSuffix;
extern const char* const BgmAssetBundleAudioSuffix;
extern const char* const EnemyAssetBundleModelObjectSuffix;
extern const char* const EnemyIconAssetBundleIconImageSuffix;
extern const char* const EquipmentAssetBundleImageSuffix;
extern const char* const EquipmentAssetBundleSkillCutInSuffix;
extern const char* const EquipmentIconAssetBundleImageSuffix;
extern const char* const FieldItemAssetBundleModelObjectSuffix;
extern const char* const GimmickAssetBundleModelObjectSuffix;
extern const char* const GimmickAssetBundleBreakEffectSuffix;
// The in-game character bundles have their own constants, separate from the CharacterAssetBundle
// ones, so the two sets can differ.
extern const char* const InGameCharacterAssetBundleCutinImageSuffix;
extern const char* const InGameCharacterIconAssetBundleSmallIconImageSuffix;
extern const char* const InGameCharacterIconAssetBundleLargeIconImageSuffix;
extern const char* const MissionImagePlateAssetBundleListIconImageSuffix;
extern const char* const PickUpCharacterIconAssetBundleIconImageSuffix;
// The player bundle holds several assets, told apart by this suffix and the four after it.
extern const char* const PlayerAssetBundleStandImageSuffix;
extern const char* const PlayerAssetBundleIconImageSuffix;
extern const char* const PlayerAssetBundleLargeIconImageSuffix;
extern const char* const PlayerAssetBundleModelObjectSuffix;
extern const char* const PlayerAssetBundleSkillCutInImageSuffix;
extern const char* const SeAssetBundleAudioSuffix;
extern const char* const SkillEffectAssetBundleModelObjectSuffix;
extern const char* const SkillEffectAssetBundleSoundSuffix;
extern const char* const StoryAssetBundleObjectSuffix;
extern const char* const StoryCharacterAssetBundleObjectSuffix;
extern const char* const LoginBonusAssetBundleObjectSuffix;
}  // namespace GameString

}  // namespace Vantle
