/*
 * Edits the shared team and slot records in memory. A member change goes through
 * SeatInSelectedSlot, which needs a selected team and a selected slot, and through Seat, which
 * keeps the slot repository in step. None of these functions raises a change flag.
 */
#include "domain/organization/change_organization.h"

#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "domain/activeskill/active_skill_payloads.h"
#include "domain/functionlock/function_lock_information.h"

namespace Vantle {

namespace {

StaticStore<OrganizationChangeFlags> changeFlags;

// The slot has to leave the repository before its member changes, because Remove looks it up under
// the member it holds at that moment. Otherwise the old member would still count as seated.
void Seat(const std::shared_ptr<MemberOrganizationInformation>& slot, int userCharacterId) {
  const MemberOrganizationInformationRepository slots;
  slots.Remove(slot);
  slot->SetUserCharacterId(userCharacterId);
  slots.Set(slot);
}

enum class FormerSlot { TakesDisplacedMember, StaysEmpty };

void SeatInSelectedSlot(int userCharacterId, FormerSlot formerSlotRule) {
  const MemberOrganizationInformationRepository slots;
  const auto team = NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
  const auto target = NotNull(slots.GetSelect(), "the selected slot");

  std::shared_ptr<MemberOrganizationInformation> formerSlot;
  for (const auto& [orderNumber, slot] : slots.FindBySetNumber(team->SetNumber)) {
    if (slot->UserCharacterId == userCharacterId) formerSlot = slot;
  }
  // Comes before the target is reseated, while the target still holds the displaced member. With
  // member 5 in the selected slot and member 7 in another, Change(7) puts 5 in the other slot and
  // Remove(7) puts 0 there; both then seat 7 in the selected one. If 7 is already in the selected
  // slot, it ends up there again.
  if (formerSlot) Seat(formerSlot, formerSlotRule == FormerSlot::TakesDisplacedMember ? target->UserCharacterId : 0);
  Seat(target, userCharacterId);
}

}  // namespace

OrganizationChangeFlags& OrganizationChangeFlags::Get() { return *changeFlags; }

void SetOrganizationCharacteristic(OrganizationInformation& team, CharacteristicType type) {
  const auto skills = GetActiveSkillListService().Get(type)->ActiveSkills;
  team.SetCharacteristicType(type);
  // The last skill in the list is taken as the latest, and 0 stands for none.
  team.SetUserActiveSkillId(skills.empty() ? 0 : skills.back()->Id);
}

void ChangeOrganizationCharacteristicService::Change(OrganizationInformation& team, CharacteristicType type) const {
  const auto unlock =
      FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_RELEASE_OCCUPATION_COMMANDO);
  // A missing lock record counts as locked. This one lock decides for whichever type is asked for.
  if (!unlock || unlock->Status != GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED) return;

  SetOrganizationCharacteristic(team, type);
}

void ChangeOrganizationMemberService::Change(int sourceUserCharacterId) const {
  SeatInSelectedSlot(sourceUserCharacterId, FormerSlot::TakesDisplacedMember);
}

void ChangeOrganizationMemberService::Remove(int sourceUserCharacterId) const {
  SeatInSelectedSlot(sourceUserCharacterId, FormerSlot::StaysEmpty);
}

}  // namespace Vantle
