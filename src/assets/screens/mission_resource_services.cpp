/*
 * Collects the asset bundles and icons that the mission screens show and has them loaded. Each
 * service's Load walks its start data, enters what it finds through the Entry methods, and calls
 * LoadLoaders last, once the whole set is entered. Data that is null or empty adds nothing, but
 * LoadLoaders still runs.
 */
#include "assets/screens/mission_resource_services.h"

#include "data/master_repositories.h"
#include "domain/equipment/equipment_information.h"
#include "domain/mission/mission_area_detail.h"
#include "domain/mission/mission_payloads.h"

namespace Vantle {

// The caller sets the payload fields beforehand; with both null, LoadLoaders runs with no entries
// from here.
void MissonListSceneLoadResourceService::Load() {
  EntryEnemyIcon();
  LoadLoaders();
}

// The two lists are independent, so both are entered when both are set, and a bundle that two
// missions share is entered twice.
void MissonListSceneLoadResourceService::EntryEnemyIcon() {
  const auto entryPlates = [this](const SharedList<MissionInformation>& missions) {
    for (const auto& mission : missions) EntryBundle(mission->AssetbundleId);
  };
  if (eventMissionListPayload) entryPlates(eventMissionListPayload->Missions);
  if (missionListPayload) entryPlates(missionListPayload->Missions);
}

void MissionAreaListSceneResourceService::Load() {
  EntryPlateImage();
  LoadLoaders();
}

void MissionAreaListSceneResourceService::EntryPlateImage() {
  if (!missionAreaListPayload) return;
  for (const auto& area : missionAreaListPayload->MissionAreas) EntryBundle(area->AssetbundleId);
}

// Reads its lists from the repository at the time of the call, so unlike the other services it has
// no payload field to fill first.
void LoadMissionAreaDetailResourceService::Load() {
  const MissionAreaDetailPayloadRepository detail;
  EntryItemIconsOf(detail.GetItemListPayload());
  for (const auto& drop : detail.GetCharacterListPayload()) {
    // A character drop counts only if the master data links a character to its item id. The icon
    // is still entered by item id, not by character.
    if (MasterCharacterRepository().FindByItemId(drop->ItemId)) EntryItemIconOf(drop->ItemId);
  }
  for (const auto& enemy : detail.GetEnemyListPayload()) {
    // The bundle id comes from the enemy's master row, and an enemy without a row is skipped.
    if (const auto row = MasterEnemyRepository().Find(enemy->EnemyId)) EntryBundle(row->iconAssetbundleId);
  }
  LoadLoaders();
}

void SupportPlayerListSceneLoadResourceService::Load() {
  EntryCharacterIcon();
  EntryItemIconAssetBundleTagName();
  LoadLoaders();
}

void SupportPlayerListSceneLoadResourceService::EntryCharacterIcon() {
  if (supportPlayerListStartPayload) EntryIconsOf(supportPlayerListStartPayload->SupportPlayers);
}

void SupportPlayerListSceneLoadResourceService::EntryItemIconAssetBundleTagName() {
  // The area information is optional, so the support players' icons can be entered without a
  // reward icon.
  if (!supportPlayerListStartPayload || !supportPlayerListStartPayload->MissionAreaInformation) return;
  const auto& rewards = supportPlayerListStartPayload->MissionAreaInformation->EvaluationRewards;
  // front() needs a non-empty list. With rewards for items 5 and 9, only the icon of 5 is entered.
  if (!rewards.empty()) EntryItemIconOf(rewards.front()->ItemId);
}

void LoadMissionTeamSelectSceneResourceService::Load(std::shared_ptr<MissionTeamSelectStartPayload> startPayload) {
  // Must come first, because the three Entry methods read the member. A null argument replaces an
  // earlier payload, and they then enter nothing.
  payload = std::move(startPayload);
  EntryEquipmentIconTagName();
  EntryCharacterIconAssetBundleTagName();
  EntryItemIconAssetBundleTagName();
  LoadLoaders();
}

void LoadMissionTeamSelectSceneResourceService::EntryEquipmentIconTagName() {
  if (!payload || !payload->Player) return;
  if (const auto& equipment = payload->Player->Equipment) EntryItemIconOf(equipment->ItemId);
}

// The support member and the organization are checked separately, so a team that lacks one still
// gets the icons of the other.
void LoadMissionTeamSelectSceneResourceService::EntryCharacterIconAssetBundleTagName() {
  if (!payload || !payload->Team) return;
  if (const auto& support = payload->Team->SupportMemberInformation) EntryIconOf(support->CharacterId);
  if (const auto& team = payload->Team->Organization) EntryIconsOf(team->MemberInformations);
}

void LoadMissionTeamSelectSceneResourceService::EntryItemIconAssetBundleTagName() {
  if (!payload || !payload->MissionAreaInformation) return;
  const auto& rewards = payload->MissionAreaInformation->EvaluationRewards;
  if (!rewards.empty()) EntryItemIconOf(rewards.front()->ItemId);
}

}  // namespace Vantle
