/*
 * Supplies the sort keys, orderings and attribute filters for choosing members, characteristics
 * and equipment by a criterion. Members get a key function that the caller applies, while
 * characteristics and equipment are sorted here directly. The sorts reorder the caller's list and
 * return a reference to it; the filters leave their input alone and return a new list.
 */
#include "domain/organization/recommend_organization.h"

#include "domain/shared/list_order.h"

namespace Vantle {

namespace {

template <class Record>
void SortBestFirst(SharedList<Record>& list, RecommendOrganization criterion) {
  // None, or a value outside the enum, leaves the list in the order it came in.
  if (criterion < RecommendOrganization::Hitpoint || criterion > RecommendOrganization::Luck) return;
  if (criterion == RecommendOrganization::Luck) criterion = RecommendOrganization::AttackPower;
  SortByRank(list, [criterion](const Record& record) { return HigherFirst(StatNamedBy(criterion, record)); });
}

// One plain function for each field, so that its address fits SortingCondition; the cast gives all
// stats the same return type.
template <auto Field>
float MemberValue(const MemberInformation& member) {
  return static_cast<float>(member.*Field);
}

}  // namespace

RecommendOrganizationExtention::SortingCondition RecommendOrganizationExtention::GetSortingCondition(
    RecommendOrganization recommendOrganization) {
  switch (recommendOrganization) {
    case RecommendOrganization::AttackPower: return MemberValue<&MemberInformation::AttackPower>;
    case RecommendOrganization::RecoveryPower: return MemberValue<&MemberInformation::RecoveryPower>;
    case RecommendOrganization::Defence: return MemberValue<&MemberInformation::Defence>;
    case RecommendOrganization::EvasionRate: return MemberValue<&MemberInformation::EvasionRate>;
    case RecommendOrganization::CriticalRate: return MemberValue<&MemberInformation::CriticalRate>;
    case RecommendOrganization::Luck: return MemberValue<&MemberInformation::Luck>;
    default: return MemberValue<&MemberInformation::Hitpoint>;
  }
}

// Uses the same test as MemberFilter, so the two agree on which members pass.
bool MemberInformationExtention::ContainAttribute(const MemberInformation& member,
                                                  const std::vector<Attribute>& attributes) {
  return PassesFilter(attributes, member.Attribute);
}

SharedList<PlayerCharacteristic>& SortingOrganizationInformationService::PlayerCharacteristicSorting(
    SharedList<PlayerCharacteristic>& list, RecommendOrganization sortingType) const {
  SortBestFirst(list, sortingType);
  return list;
}

// Two passes, the tie-breaker first. With equal attack power, the lower attribute leads, then the
// higher rarity, then the higher level.
SharedList<EquipmentInformation>& SortingOrganizationInformationService::EquipmentSorting(
    SharedList<EquipmentInformation>& list, RecommendOrganization sortingType) const {
  // The order among those that the criterion does not tell apart.
  SortByRank(list, [](const EquipmentInformation& equipment) {
    return std::array{LowerFirst(equipment.Attribute), HigherFirst(equipment.Rarity), HigherFirst(equipment.Level)};
  });
  // Has to run last: the later sort decides the main order. For None it does nothing, and the
  // order above stands.
  SortBestFirst(list, sortingType);
  return list;
}

SharedList<MemberInformation> FilterOrganizationInformationService::MemberFilter(
    const SharedList<MemberInformation>& list, const std::vector<Attribute>& attributes) const {
  return RecordsWhere(list, [&](const auto& member) { return PassesFilter(attributes, member.Attribute); });
}

SharedList<EquipmentInformation> FilterOrganizationInformationService::EquipmentFilter(
    const SharedList<EquipmentInformation>& list, const std::vector<Attribute>& attributes) const {
  return RecordsWhere(list, [&](const auto& equipment) { return PassesFilter(attributes, equipment.Attribute); });
}

}  // namespace Vantle
