/*
 * Enters the pictures and icons that the member, team, training, awakening and character book
 * screens show, then starts the load. Some services take ids from their payload, others from the
 * repositories of owned members and teams, which must be filled beforehand. An EntryCharacterIcon
 * defined here replaces the base's group for its own class only, so the same call means different
 * sets in different services.
 */
#include "assets/screens/member_resource_services.h"

#include "base/log.h"
#include "domain/equipment/equipment_information.h"
#include "domain/member/awakening.h"
#include "domain/member/character_book.h"
#include "domain/member/member_payloads.h"
#include "domain/member/training.h"
#include "domain/organization/organization_information.h"
#include "domain/organization/organization_payloads.h"

namespace Vantle {

void MemberSceneLoadResourceService::Load() {
  // The base's group, for all owned members, since this class does not hide it.
  EntryCharacterIcon();
  LoadLoaders();
}

void SupportMemberSelectSceneLoadResourceService::Load() {
  EntryCharacterIcon();
  LoadLoaders();
}

void OrganizationSceneLoadResourceService::Load() {
  EntryCharacterIcon();
  EntryEquipmentIcon();
  LoadLoaders();
}

void OrganizationSceneLoadResourceService::EntryCharacterIcon() {
  // Covers every team and not only the current one. A member placed in two teams is entered twice,
  // and a slot whose member is not found is skipped.
  for (const auto& team : OrganizationInformationRepository().GetAll()) {
    for (const auto& slot : team->MemberOrganizationInformations) {
      const auto member = MemberInformationRepository().Find(slot->UserCharacterId);
      if (member) EntryIconOf(member->CharacterId);
    }
  }
}

void OrganizationSceneLoadResourceService::EntryEquipmentIcon() {
  // Only the equipment comes from the payload; the team icons are entered from the repositories
  // even when it is null.
  if (!organizationStartPayload || !organizationStartPayload->Player) return;
  if (const auto& equipment = organizationStartPayload->Player->Equipment) EntryItemIconOf(equipment->ItemId);
}

void TrainingLoadResourceService::Load() {
  EntryCharacter();
  LoadLoaders();
}

void TrainingLoadResourceService::EntryCharacter() {
  // Both levels are tested first, so a result without a base member leaves the load with no
  // picture.
  if (!trainingResultPayload || !trainingResultPayload->BaseMember) return;
  EntryPictureOf(Deref(trainingResultPayload->BaseMember->MemberInformation).CharacterId);
}

void AwakeningLoadResourceService::Load() {
  EntryCharacter();
  EntryCharacterIconAssetBundleTagName();
  LoadLoaders();
}

// The base's picture too: the awakening's effect shows it.
void AwakeningLoadResourceService::EntryCharacter() {
  if (!awakeningConditionPayload) return;
  EntryPictureOf(awakeningConditionPayload->AfterCharacterId);
  if (const auto& base = awakeningConditionPayload->BaseMember) EntryPictureOf(base->CharacterId);
}

// Every target's icon, for the buttons that switch between them, and not only the one chosen.
void AwakeningLoadResourceService::EntryCharacterIconAssetBundleTagName() {
  if (!awakeningConditionPayload) return;
  EntryIconOf(awakeningConditionPayload->AfterCharacterId);
  // Without a base, the chosen target's icon and those of the materials are still entered.
  if (const auto& base = awakeningConditionPayload->BaseMember) {
    EntryIconOf(base->CharacterId);
    // The chosen target may be in this list as well: with target 12 chosen, base 10 and targets 11
    // and 12, the entries are 12, 10, 11, 12.
    for (const int target : base->AfterAwakeningCharacterIds) EntryIconOf(target);
  }
  if (awakeningConditionPayload->Materials) EntryIconsOf(*awakeningConditionPayload->Materials);
}

void CharacterBookSceneLoadResourceService::Load() {
  EntryCharacterIcon();
  LoadLoaders();
}

void CharacterBookSceneLoadResourceService::EntryCharacterIcon() {
  if (!characterBookListPayload) return;
  for (const auto& entry : characterBookListPayload->CharacterBookInformations) {
    // Entries that are not open are left out, so their icons are not fetched for this page.
    if (entry->Opened) EntryIconOf(entry->CharacterId);
  }
}

void CharacterDetailSceneLoadResourceService::Load() {
  EntryCharacter();
  EntryCharacterIcon();
  LoadLoaders();
}

void CharacterDetailSceneLoadResourceService::EntryCharacter() {
  if (!characterDetailPayload || !characterDetailPayload->MemberInformation) return;
  EntryPictureOf(characterDetailPayload->MemberInformation->CharacterId);
}

void CharacterDetailSceneLoadResourceService::EntryCharacterIcon() {
  // Tested apart from the member information, so the icons can be entered when the picture cannot,
  // and the reverse.
  if (!characterDetailPayload || !characterDetailPayload->CharacterBookInformation) return;
  for (const int characterId : characterDetailPayload->CharacterBookInformation->GroupCharacterIds) {
    const auto tagName = EntryIconOf(characterId);
    // Ends the whole walk and does not just skip one form, so the order of the ids matters: if the
    // second of three has no icon, the third is not entered even if it has one.
    if (!tagName) return;
    Log::Info(*tagName);
  }
}

}  // namespace Vantle
