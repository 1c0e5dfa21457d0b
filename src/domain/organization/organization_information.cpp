/*
 * Keeps the team slots in two indexes over the same objects, one by team and order number and one
 * by member. Set and Remove update both, and a slot with member 0 is empty and appears only under
 * its team. The keys are copied from the slot, so to change the numbers or the member of a stored
 * slot, call Remove first, then change it, then call Set. The selected slot and the selected team
 * are kept beside the indexes.
 */
#include "domain/organization/organization_information.h"

#include "data/wire/user_records.h"
#include "domain/shared/record_groups.h"

namespace Vantle {

namespace {

using TeamSlot = MemberOrganizationInformationRepository::Slot;

struct SlotStore {
  // Set number, then order number, so a team's slots come out in ascending order.
  std::map<int, std::map<int, TeamSlot>> byTeam;
  RecordGroups<MemberOrganizationInformation> byMember;
  TeamSlot selected;
};

StaticStore<SlotStore> slotStore;
StaticStore<std::shared_ptr<OrganizationInformation>> selectedTeam;

}  // namespace

// Searches the team's own list, not the repository.
TeamSlot OrganizationInformation::GetMemberOrganizationInformation(int orderNumber) const {
  return FirstRecordWhere(MemberOrganizationInformations,
                          [&](const auto& slot) { return slot.OrderNumber == orderNumber; });
}

TeamSlot MemberOrganizationInformationFactory::Create(int setNumber, int orderNumber, int userCharacterId) const {
  return Share(MemberOrganizationInformation{setNumber, orderNumber, userCharacterId});
}

// The slots are taken as given: they are neither checked against the set number nor stored in the
// repository.
std::shared_ptr<OrganizationInformation> OrganizationInformationFactory::Create(
    const UserPlayerSetDto& userPlayerSetDto, SharedList<MemberOrganizationInformation> slots) const {
  return Share(OrganizationInformation{
      .SetNumber = userPlayerSetDto.setNumber,
      .CharacteristicType = static_cast<CharacteristicType>(userPlayerSetDto.occupationId),
      .MemberOrganizationInformations = std::move(slots),
      .UserActiveSkillId = userPlayerSetDto.userPlayerSkillId,
      .UserEquipmentId = userPlayerSetDto.userEquipmentId,
  });
}

void MemberOrganizationInformationRepository::Set(Slot slot) const {
  Require(slot != nullptr, "there is no slot to store.");
  // A reference into the index, null when the place is new. Storing member 9 where member 5 sat
  // drops the entry of 5, adds one for 9 and then overwrites the place.
  Slot& stored = slotStore->byTeam[slot->SetNumber][slot->OrderNumber];
  // Otherwise the member of a replaced slot would go on counting as being in this team.
  if (stored) slotStore->byMember.Remove(stored->UserCharacterId, stored);
  // Indexing 0 would make empty slots look like a member who is in a team.
  if (slot->UserCharacterId != 0) slotStore->byMember.Add(slot->UserCharacterId, slot);
  // Has to be last, since the move leaves the parameter empty.
  stored = std::move(slot);
}

void MemberOrganizationInformationRepository::Remove(Slot slot) const {
  Require(slot != nullptr, "there is no slot to remove.");
  slotStore->byMember.Remove(slot->UserCharacterId, slot);
  const auto team = slotStore->byTeam.find(slot->SetNumber);
  // Erases whatever is stored under these numbers. The team's own entry stays even without slots,
  // so FindBySetNumber still accepts the team.
  if (team != slotStore->byTeam.end()) team->second.erase(slot->OrderNumber);
}

// The selected slot is left as it is.
void MemberOrganizationInformationRepository::Clear() const {
  slotStore->byTeam.clear();
  slotStore->byMember.Clear();
}

// Returns a copy, so the caller can store or remove slots while going through it. The check comes
// first because the index operator would otherwise add an empty team.
std::map<int, TeamSlot> MemberOrganizationInformationRepository::FindBySetNumber(int setNumber) const {
  Require(slotStore->byTeam.contains(setNumber), "no slot is stored for the team.");
  return slotStore->byTeam[setNumber];
}

std::shared_ptr<SharedList<MemberOrganizationInformation>>
MemberOrganizationInformationRepository::FindByUserCharacterId(int userCharacterId) const {
  return slotStore->byMember.Find(userCharacterId);
}

// The member comes first here, unlike in the name. Both are plain ints, so swapped arguments would
// still compile.
TeamSlot MemberOrganizationInformationRepository::FindBySetNumberAndUserCharacterId(int userCharacterId,
                                                                                    int setNumber) const {
  const auto slots = FindByUserCharacterId(userCharacterId);
  if (!slots) return nullptr;
  return FirstRecordWhere(*slots, [&](const auto& slot) { return slot.SetNumber == setNumber; });
}

bool MemberOrganizationInformationRepository::IsInAnyTeam(int userCharacterId) const {
  const auto slots = FindByUserCharacterId(userCharacterId);
  // A list can exist and hold no slots, so finding one is not enough.
  return slots && !slots->empty();
}

TeamSlot MemberOrganizationInformationRepository::SelectedMemberOrganizationInformation() {
  return slotStore->selected;
}

void MemberOrganizationInformationRepository::SetSelect(Slot slot) const { slotStore->selected = std::move(slot); }

std::shared_ptr<OrganizationInformation> OrganizationInformationRepository::SelectedOrganization() {
  return *selectedTeam;
}

void OrganizationInformationRepository::SetSelect(std::shared_ptr<OrganizationInformation> team) const {
  *selectedTeam = std::move(team);
}

}  // namespace Vantle
