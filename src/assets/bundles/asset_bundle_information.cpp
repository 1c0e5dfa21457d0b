/*
 * Answers which character, character icon or item icon belongs to an asset bundle, and the
 * reverse, as a small record of owner id, bundle id and tag name. The factory joins rows of the
 * master repositories, starting from an owner id, a bundle id or a tag name; all three routes end
 * in Describe. The repository classes below pass Find the field to match, the value wanted and the
 * factory function that takes the same value. A missing row anywhere along the join gives null.
 */
#include "assets/bundles/asset_bundle_information.h"

#include "data/master_repositories.h"

namespace Vantle {
namespace {

using BundleRow = MasterAssetbundleRepository::Row;

// The id comes from the owner, the other two values from the bundle. The two rows need not refer
// to each other directly, which lets a character be paired with the bundle of its item.
template <class OwnerRow>
AssetBundleInformationPtr Describe(const OwnerRow& owner, const BundleRow& bundle) {
  return owner && bundle ? AssetBundleInformationFactory::Create(owner->id, bundle->id, bundle->tagName) : nullptr;
}

// Accepts a null owner, so callers can pass on the result of a lookup unchecked.
template <class OwnerRow>
BundleRow BundleOf(const OwnerRow& owner) {
  return owner ? MasterAssetbundleRepository().Find(owner->assetbundleId) : nullptr;
}

AssetBundleInformationPtr DescribeCharacterIn(const BundleRow& bundle) {
  // The check has to be made here as well as in Describe, because bundle->id is read while the
  // arguments are still being evaluated.
  return bundle ? Describe(MasterCharacterRepository().FindByAssetbundleId(bundle->id), bundle) : nullptr;
}

AssetBundleInformationPtr DescribeItemIconIn(const BundleRow& bundle) {
  return bundle ? Describe(MasterItemRepository().FindByAssetBundleId(bundle->id), bundle) : nullptr;
}

// Goes from bundle to item to character, and the item's id serves only as the link. If bundle 7 is
// the icon of item 40, and character 3 has itemId 40, the result holds id 3 and bundle 7, not id
// 40.
AssetBundleInformationPtr DescribeCharacterIconIn(const BundleRow& bundle) {
  const auto itemIcon = DescribeItemIconIn(bundle);
  return itemIcon ? Describe(MasterCharacterRepository().FindByItemId(itemIcon->id), bundle) : nullptr;
}

}  // namespace

AssetBundleInformationPtr AssetBundleInformationFactory::Create(int id, int assetBundleId, std::string tagName) {
  // The braces fill the fields in their declared order. The first two are both ints, so swapping
  // them would compile unnoticed.
  return std::make_shared<AssetBundleInformation>(AssetBundleInformation{id, assetBundleId, std::move(tagName)});
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateCharacterByCharacterId(int characterId) {
  const auto character = MasterCharacterRepository().Find(characterId);
  return Describe(character, BundleOf(character));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateCharacterByAssetBundleId(int assetBundleId) {
  return DescribeCharacterIn(MasterAssetbundleRepository().Find(assetBundleId));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateCharacterByTagName(const std::string& tagName) {
  return DescribeCharacterIn(MasterAssetbundleRepository().Find(tagName));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateCharacterIconByCharacterId(int characterId) {
  const auto character = MasterCharacterRepository().Find(characterId);
  // A character's icon is the icon of its item, so the bundle comes from the item row while the id
  // stays the character's. The check guards the read of character->itemId; an item that is not
  // found becomes null in BundleOf.
  return character ? Describe(character, BundleOf(MasterItemRepository().Find(character->itemId))) : nullptr;
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateCharacterIconByAssetBundleId(int assetBundleId) {
  return DescribeCharacterIconIn(MasterAssetbundleRepository().Find(assetBundleId));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateCharacterIconByTagName(const std::string& tagName) {
  return DescribeCharacterIconIn(MasterAssetbundleRepository().Find(tagName));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateItemIconByItemId(int itemId) {
  const auto item = MasterItemRepository().Find(itemId);
  return Describe(item, BundleOf(item));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateItemIconByAssetBundleId(int assetBundleId) {
  return DescribeItemIconIn(MasterAssetbundleRepository().Find(assetBundleId));
}

AssetBundleInformationPtr AssetBundleInformationFactory::CreateItemIconByTagName(const std::string& tagName) {
  return DescribeItemIconIn(MasterAssetbundleRepository().Find(tagName));
}

AssetBundleInformationPtr CharacterAssetBundleInformationRepository::FindByCharacterId(int characterId) const {
  // The field and the factory function must go together: a record made from a character id carries
  // that id in its id field, so matching on id means the same as creating by it.
  return Find(&AssetBundleInformation::id, characterId, &AssetBundleInformationFactory::CreateCharacterByCharacterId);
}

AssetBundleInformationPtr CharacterAssetBundleInformationRepository::FindByAssetBundleId(int assetBundleId) const {
  return Find(&AssetBundleInformation::assetBundleId, assetBundleId,
              &AssetBundleInformationFactory::CreateCharacterByAssetBundleId);
}

AssetBundleInformationPtr CharacterAssetBundleInformationRepository::FindByTagName(const std::string& tagName) const {
  return Find(&AssetBundleInformation::tagName, tagName, &AssetBundleInformationFactory::CreateCharacterByTagName);
}

AssetBundleInformationPtr CharacterIconAssetBundleRepository::FindByCharacterId(int characterId) const {
  // Here id is the character's, although the icon belongs to an item, because the factory
  // describes the character as the owner.
  return Find(&AssetBundleInformation::id, characterId,
              &AssetBundleInformationFactory::CreateCharacterIconByCharacterId);
}

AssetBundleInformationPtr CharacterIconAssetBundleRepository::FindByAssetBundleId(int assetBundleId) const {
  return Find(&AssetBundleInformation::assetBundleId, assetBundleId,
              &AssetBundleInformationFactory::CreateCharacterIconByAssetBundleId);
}

AssetBundleInformationPtr CharacterIconAssetBundleRepository::FindByTagName(const std::string& tagName) const {
  return Find(&AssetBundleInformation::tagName, tagName, &AssetBundleInformationFactory::CreateCharacterIconByTagName);
}

AssetBundleInformationPtr ItemIconAssetBundleRepository::FindByItemId(int itemId) const {
  // Here id is the item's. The same bundle therefore gives a different id in this repository than
  // in the character icon one: 40 rather than 3 in the example above.
  return Find(&AssetBundleInformation::id, itemId, &AssetBundleInformationFactory::CreateItemIconByItemId);
}

AssetBundleInformationPtr ItemIconAssetBundleRepository::FindByAssetBundleId(int assetBundleId) const {
  return Find(&AssetBundleInformation::assetBundleId, assetBundleId,
              &AssetBundleInformationFactory::CreateItemIconByAssetBundleId);
}

AssetBundleInformationPtr ItemIconAssetBundleRepository::FindByTagName(const std::string& tagName) const {
  return Find(&AssetBundleInformation::tagName, tagName, &AssetBundleInformationFactory::CreateItemIconByTagName);
}

}  // namespace Vantle
