// What the team organization page and its member change read and change. All of it stays on the device: the team goes
// to the server only when the player leaves a team page with changes (see ui/framework/team_save.h).
#pragma once

#include <memory>

#include "domain/member/member_information.h"
#include "domain/organization/organization_payloads.h"

namespace Vantle {

// For the team that was shown last, which becomes the selected one.
class OrganizationStartService {
 public:
  std::shared_ptr<OrganizationStartPayload> Start() const;
};

// Selects the team of that number and sums it up.
class SelectOrganizationService {
 public:
  std::shared_ptr<OrganizationSelectPayload> Select(int setNumber) const;
};

// The member now in the slot being changed; null for an empty slot, or one whose member the player no longer has.
class GetMemberChangeDifferenseService {
 public:
  std::shared_ptr<MemberInformation> Get() const;
};

// Fills or empties the slot being changed of the selected team.
class ChangeOrganizationService {
 public:
  // A member that already has another slot of the team swaps places with the one it replaces.
  void Change(int userCharacterId) const;
  // With 0, empties the slot.
  void Remove(int userCharacterId) const;
};

// Marks the selected team as changed, so that it is sent when the player leaves the team page. For the changes of
// skill or characteristic, which the pages that make them confirm themselves.
void MarkOrganizationChanged();

}  // namespace Vantle
