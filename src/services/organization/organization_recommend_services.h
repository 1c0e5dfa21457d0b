// Puts a team together by itself: the characteristic, the equipment and four members that are best at one stat,
// preferring members and equipment of the chosen suits.
#pragma once

#include <memory>
#include <vector>

#include "domain/organization/recommend_organization.h"

namespace Vantle {

class OrganizationRecommendedCharacteristicFilterService {
 public:
  // The suits play no part. Null when the player has no characteristic.
  std::shared_ptr<PlayerCharacteristic> Execute(const std::vector<Attribute>& attributes,
                                                RecommendOrganization organizations) const;
};

class OrganizationRecommendedEquipmentFilterService {
 public:
  // Null when no equipment is of the chosen suits.
  std::shared_ptr<EquipmentInformation> Execute(const std::vector<Attribute>& attributes,
                                                RecommendOrganization organizations) const;
};

class OrganizationRecommendedCharactersFilterService {
 public:
  // At most four, best first; ties go to the rarer, then to the higher level, then keep the list's order.
  SharedList<MemberInformation> Execute(const SharedList<MemberInformation>& memberInformationList,
                                        const std::vector<Attribute>& attributeList,
                                        RecommendOrganization recommendOrganization) const;
};

// The suits from which a team of too few members of the chosen suits is topped up, in that order.
std::vector<Attribute> ComplementaryAttributes(const std::vector<Attribute>& chosen);

class RecommendingOrganizationMemberService {
 public:
  // Rebuilds the selected team and sends it at once. The new members may also sit in other teams.
  void Recommend(const std::vector<Attribute>& attributes, RecommendOrganization organizations) const;
};

}  // namespace Vantle
