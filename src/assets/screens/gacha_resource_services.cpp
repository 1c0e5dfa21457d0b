/*
 * Enters the pictures, icons and voices of the characters a draw gave, and separately the bundles
 * of the featured characters. The draw's three Entry operations share one helper that reduces the
 * result to character ids, and LoadLoaders comes last.
 */
#include "assets/screens/gacha_resource_services.h"

#include "domain/gacha/gacha_information.h"
#include "domain/gacha/gacha_payloads.h"
#include "domain/member/member_information.h"

namespace Vantle {
namespace {

// Keeps the order and the duplicates of the draw: members with characters 5, 9 and 5 give three
// ids, so 5 is entered twice. No result, or one without members, gives an empty list.
std::vector<int> DrawnCharacterIds(const GachaResultPayload* result) {
  if (!result || !result->Members) return {};
  std::vector<int> ids;
  for (const auto& drawn : *result->Members) ids.push_back(Deref(drawn->MemberInformation).CharacterId);
  return ids;
}

}  // namespace

void GachaLoadResourceService::Load() {
  EntryCharacter();
  EntryCharacterIcon();
  EntryCharacterVoice();
  LoadLoaders();
}

void GachaLoadResourceService::EntryCharacter() {
  for (const int characterId : DrawnCharacterIds(gachaResultPayload.get())) EntryPictureOf(characterId);
}

void GachaLoadResourceService::EntryCharacterIcon() {
  for (const int characterId : DrawnCharacterIds(gachaResultPayload.get())) EntryIconOf(characterId);
}

void GachaLoadResourceService::EntryCharacterVoice() {
  for (const int characterId : DrawnCharacterIds(gachaResultPayload.get())) EntryVoiceOf(characterId);
}

void GachaSceneLoadResourceService::Load(const Pickups& pickups) {
  AddCharacterIconAssetBundleLoader(pickups);
  LoadLoaders();
}

void GachaSceneLoadResourceService::AddCharacterIconAssetBundleLoader(const Pickups& pickups) {
  for (const auto& pickup : pickups) EntryBundle(pickup->AssetbundleId);
}

}  // namespace Vantle
