/*
 * Enters the bundles for the login, the home screen and the login bonus, and those whose saved
 * version is behind the master. The login relies on the base's whole groups, while the home screen
 * hides three of them with narrower ones built from the current team and the support member. These
 * read the player, team and member repositories, so those must be filled before the home screen's
 * load.
 */
#include "assets/screens/login_resource_services.h"

#include "assets/download/asset_bundle_download_manager.h"
#include "core/constants/sound_constant.h"
#include "core/storage/asset_bundle_management_data.h"
#include "data/master_repositories.h"
#include "domain/member/member_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/reward/login_bonus_information.h"

namespace Vantle {
namespace {

// The player's PartySetNumber picks the team, and each of its slots is then resolved to an owned
// member. No player or no such team gives an empty list.
SharedList<MemberInformation> CurrentTeamMembers() {
  const auto player = PlayerRepository::Player();
  const auto team = player ? OrganizationInformationRepository().Find(player->PartySetNumber) : nullptr;
  if (!team) return {};
  SharedList<MemberInformation> members;
  for (const auto& slot : team->MemberOrganizationInformations) {
    members.push_back(MemberInformationRepository().Find(slot->UserCharacterId));
  }
  // Find gives null for a slot whose member is not found, and the callers dereference each
  // element, so the nulls are dropped here. Slots that resolve to a member, nothing and a member
  // give a list of two.
  return WithoutAbsent(members);
}

}  // namespace

void UpdateAssetBundleService::Update() {
  auto* saved = AssetBundleManagementDataManager::GetInstance();
  // The saved list is read from storage before it is walked, so that the comparison uses the
  // stored versions.
  saved->Load();
  for (const auto& entry : *saved->AssetBundleVersionDataList()) {
    const auto row = MasterAssetbundleRepository().Find(entry.id);
    // Only a strictly older version is entered: saved 3 against the master's 4 is fetched, 4
    // against 4 is not. A bundle that the master no longer lists is passed over.
    if (row && entry.version < row->version) Entry(row->tagName);
  }
  LoadLoaders();
}

void LoginLoadResourceService::Load() {
  if (AssetBundleDownloadManager::GetInstance()->AllAssetBundleLoad) {
    EntryAll();
  } else {
    EntryAreaImagePlate();
    EntryBgm(SoundConstant::LOAD_TIMING_TYPE_LOGIN);
    // This class declares no Entry operations, so these are the base's and cover every owned
    // member, not just the current team.
    EntryCharacter();
    EntryCharacterIcon();
    EntryCharacterVoice();
    EntryMissionImagePlate();
    EntryPlayer();
    EntrySound(SoundConstant::LOAD_TIMING_TYPE_LOGIN);
    EntrySoundMainCharacter();
  }
  LoadLoaders();
}

void HomeSceneLoadResourceService::Load() {
  EntryCharacter();
  EntryCharacterVoice();
  EntryCharacterIcon();
  LoadLoaders();
}

void HomeSceneLoadResourceService::EntryCharacter() {
  for (const auto& member : CurrentTeamMembers()) EntryPictureOf(member->CharacterId);
}

void HomeSceneLoadResourceService::EntryCharacterVoice() {
  for (const auto& member : CurrentTeamMembers()) EntryVoiceOf(member->CharacterId);
}

void HomeSceneLoadResourceService::EntryCharacterIcon() {
  const auto player = PlayerRepository::Player();
  // Without a player, or when the support member is not found, no icon is entered.
  const auto support = player ? MemberInformationRepository().Find(player->SupportUserCharacterId) : nullptr;
  if (support) EntryIconOf(support->CharacterId);
}

void LoginBonusSceneLoadResourceService::Load() {
  EntryItemIcon();
  EntryLoginBonus();
  LoadLoaders();
}

void LoginBonusSceneLoadResourceService::EntryItemIcon() {
  if (!loginBonusInformationPayload) return;
  // Takes the common base type, so that both kinds of bonus below can share the walk over days and
  // their items.
  const auto entryRewards = [this](const LoginBonusInformationBase& bonus) {
    for (const auto& day : bonus.RewardInformations) EntryItemIconsOf(day->Items);
  };
  for (const auto& bonus : loginBonusInformationPayload->LoginBonusInformations) entryRewards(*bonus);
  for (const auto& bonus : loginBonusInformationPayload->DailyLoginBonusInformations) entryRewards(*bonus);
}

void LoginBonusSceneLoadResourceService::EntryLoginBonus() {
  if (!loginBonusInformationPayload) return;
  // Only this list adds bundles of its own; the daily bonuses contribute just their reward icons.
  for (const auto& bonus : loginBonusInformationPayload->LoginBonusInformations) EntryBundle(bonus->AssetbundleId);
}

}  // namespace Vantle
