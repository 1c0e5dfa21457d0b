/*
 * Wraps a member in a list row that says whether it holds a team slot and whether the player lends
 * it.
 */
#include "domain/member/member_payloads.h"

#include "domain/organization/organization_information.h"
#include "domain/player/player_services.h"

namespace Vantle {

std::shared_ptr<MemberPayload> MemberPayloadFactory::Create(const std::shared_ptr<MemberInformation>& member,
                                                            int setNumber) const {
  const int id = Deref(member, "the member to list").UserCharacterId;
  const MemberOrganizationInformationRepository slots;
  const bool organized =
      setNumber == 0 ? slots.IsInAnyTeam(id) : slots.FindBySetNumberAndUserCharacterId(id, setNumber) != nullptr;
  const bool supported = id == GetPlayerService().Get()->Player->SupportUserCharacterId;
  // The row shares the member, so later changes to it show through, while both flags stay as found
  // here.
  return Share(MemberPayload{member, organized, supported});
}

}  // namespace Vantle
