#pragma once

// The orders and filters from which a recommended team is put together.

#include "domain/characteristic/player_characteristic.h"
#include "domain/equipment/equipment_information.h"
#include "domain/member/member_information.h"

namespace Vantle {

enum class RecommendOrganization : int {
  None = 0,
  Hitpoint = 1,
  AttackPower = 2,
  RecoveryPower = 3,
  Defence = 4,
  EvasionRate = 5,
  CriticalRate = 6,
  Luck = 7,
};

struct RecommendOrganizationExtention {
  using SortingCondition = float (*)(const MemberInformation&);

  // The value that ranks a member under the criterion; hit points when there is no criterion.
  static SortingCondition GetSortingCondition(RecommendOrganization recommendOrganization);
};

struct MemberInformationExtention {
  // True also when no attribute is chosen.
  static bool ContainAttribute(const MemberInformation& member, const std::vector<Attribute>& attributes);
};

// Sorts in place, best first. Only members have luck, so Luck ranks these by attack power.
class SortingOrganizationInformationService {
 public:
  SharedList<PlayerCharacteristic>& PlayerCharacteristicSorting(SharedList<PlayerCharacteristic>& list,
                                                                RecommendOrganization sortingType) const;
  SharedList<EquipmentInformation>& EquipmentSorting(SharedList<EquipmentInformation>& list,
                                                     RecommendOrganization sortingType) const;
};

// An empty choice lets everything through.
class FilterOrganizationInformationService {
 public:
  SharedList<MemberInformation> MemberFilter(const SharedList<MemberInformation>& list,
                                             const std::vector<Attribute>& attributes) const;
  SharedList<EquipmentInformation> EquipmentFilter(const SharedList<EquipmentInformation>& list,
                                                   const std::vector<Attribute>& attributes) const;
};

}  // namespace Vantle
