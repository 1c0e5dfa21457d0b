// Marks the slot of the selected team that the member change page is going to fill.
#pragma once

#include "base/require.h"
#include "domain/organization/organization_information.h"

namespace Vantle {

class SelectOrganizationChangeMemberService {
 public:
  void Select(int orderNumber) const {
    const auto team = OrganizationInformationRepository::SelectedOrganization();
    MemberOrganizationInformationRepository().SetSelect(
        Deref(team, "the selected team").GetMemberOrganizationInformation(orderNumber));
  }
};

}  // namespace Vantle
