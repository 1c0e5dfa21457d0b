/*
 * Turns a choice of suits and one criterion into a full line-up for the selected team. Recommend
 * first sets the best characteristic and equipment, then ranks the members of the chosen suits,
 * tops them up from the other suits, and only after that replaces the stored slots and the team's
 * own list. The three filter services only pick and write nothing to the team. Sending the team
 * comes last, when all of this is in place.
 */
#include "services/organization/organization_recommend_services.h"

#include <algorithm>
#include <array>

#include "domain/organization/change_organization.h"
#include "domain/shared/list_order.h"
#include "net/requests/character_requests.h"

namespace Vantle {

namespace {

// Both the cut of the ranked members and the number of slots written follow this.
constexpr size_t TeamSize = 4;

}  // namespace

std::shared_ptr<PlayerCharacteristic> OrganizationRecommendedCharacteristicFilterService::Execute(
    const std::vector<Attribute>& /*attributes*/, RecommendOrganization organizations) const {
  auto characteristics = PlayerCharacteristicRepository().GetAll();
  // front() on an empty list is undefined. On null, Recommend leaves the team's characteristic as
  // it was.
  if (characteristics.empty()) return nullptr;
  return SortingOrganizationInformationService().PlayerCharacteristicSorting(characteristics, organizations).front();
}

std::shared_ptr<EquipmentInformation> OrganizationRecommendedEquipmentFilterService::Execute(
    const std::vector<Attribute>& attributes, RecommendOrganization organizations) const {
  auto equipment =
      FilterOrganizationInformationService().EquipmentFilter(EquipmentInformationRepository().GetAll(), attributes);
  // Empty also when the player has equipment but none of it passes the filter; the team then keeps
  // the piece it has.
  if (equipment.empty()) return nullptr;
  return SortingOrganizationInformationService().EquipmentSorting(equipment, organizations).front();
}

SharedList<MemberInformation> OrganizationRecommendedCharactersFilterService::Execute(
    const SharedList<MemberInformation>& memberInformationList, const std::vector<Attribute>& attributeList,
    RecommendOrganization recommendOrganization) const {
  SharedList<MemberInformation> members;
  for (const auto& member : memberInformationList) {
    if (MemberInformationExtention::ContainAttribute(*member, attributeList)) members.push_back(member);
  }
  const auto value = RecommendOrganizationExtention::GetSortingCondition(recommendOrganization);
  // Later entries count only when the earlier ones are equal: at the same value, rarity 5 at level
  // 1 goes before rarity 4 at level 50.
  SortByRank(members, [value](const MemberInformation& member) {
    return std::array{HigherFirst(value(member)), HigherFirst(member.Rarity), HigherFirst(member.Level)};
  });
  // Without the size check, resize would lengthen a short list with null pointers, which Recommend
  // would then dereference.
  if (members.size() > TeamSize) members.resize(TeamSize);
  return members;
}

// The top-up order for each choice of suits. None, or all four, leave nothing to top up from.
std::vector<Attribute> ComplementaryAttributes(const std::vector<Attribute>& chosen) {
  using enum Attribute;
  // Compares as sets, whatever the order: {Heart, Spade} matches the rule for {Spade, Heart}. It
  // expects each suit once; {Spade, Spade} matches no rule and so gets no top-up.
  const auto is = [&chosen](std::initializer_list<Attribute> suits) {
    return chosen.size() == suits.size() && std::ranges::all_of(suits, [&chosen](Attribute suit) {
             return std::ranges::find(chosen, suit) != chosen.end();
           });
  };
  struct Rule {
    // An initializer_list does not own its suits. They live as long as the local `rules`, so a
    // Rule must not be handed out of this function; `complementary` can be, being a vector.
    std::initializer_list<Attribute> chosen;
    std::vector<Attribute> complementary;
  };
  // Each right side holds exactly the suits missing on the left. Recommend adds members without
  // looking for duplicates, so a chosen suit must not appear there again.
  const Rule rules[] = {
      {{Spade}, {Diamond, Heart, Clubs}}, {{Heart}, {Spade, Clubs, Diamond}}, {{Clubs}, {Heart, Diamond, Spade}},
      {{Diamond}, {Clubs, Spade, Heart}}, {{Spade, Heart}, {Diamond, Clubs}}, {{Spade, Clubs}, {Heart, Diamond}},
      {{Spade, Diamond}, {Clubs, Heart}}, {{Heart, Clubs}, {Spade, Diamond}}, {{Heart, Diamond}, {Clubs, Spade}},
      {{Clubs, Diamond}, {Heart, Spade}}, {{Heart, Clubs, Diamond}, {Spade}}, {{Spade, Clubs, Diamond}, {Heart}},
      {{Spade, Heart, Diamond}, {Clubs}}, {{Spade, Heart, Clubs}, {Diamond}},
  };
  for (const Rule& rule : rules) {
    if (is(rule.chosen)) return rule.complementary;
  }
  return {};
}

// The line-up is replaced in any case: a player without members ends up with four empty slots.
void RecommendingOrganizationMemberService::Recommend(const std::vector<Attribute>& attributes,
                                                      RecommendOrganization organizations) const {
  const auto team = NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
  if (const auto characteristic =
          OrganizationRecommendedCharacteristicFilterService().Execute(attributes, organizations))
    ChangeOrganizationCharacteristicService().Change(*team, characteristic->Type);
  if (const auto equipment = OrganizationRecommendedEquipmentFilterService().Execute(attributes, organizations))
    ChangeOrganizationEquipmentlService().Change(*team, equipment->UserEquipmentId);

  const auto held = MemberInformationRepository().GetAll();
  auto chosen = OrganizationRecommendedCharactersFilterService().Execute(held, attributes, organizations);
  // With {Spade} chosen and two such members held, Diamond is tried first for slots 3 and 4, and
  // Heart only if Diamond leaves one open.
  for (const Attribute suit : ComplementaryAttributes(attributes)) {
    if (chosen.size() >= TeamSize) break;
    // In the order held, not by the criterion.
    for (const auto& member : FilterOrganizationInformationService().MemberFilter(held, {suit})) {
      if (chosen.size() >= TeamSize) break;
      chosen.push_back(member);
    }
  }

  const MemberOrganizationInformationRepository slots;
  for (const auto& [orderNumber, slot] : slots.FindBySetNumber(team->SetNumber)) slots.Remove(slot);
  SharedList<MemberOrganizationInformation> lineUp;
  // Writes all the slots, numbered from 1. With three members chosen, slot 4 gets the id 0, which
  // stands for an empty slot.
  for (size_t i = 0; i < TeamSize; ++i) {
    const int userCharacterId = i < chosen.size() ? chosen[i]->UserCharacterId : 0;
    lineUp.push_back(
        MemberOrganizationInformationFactory().Create(team->SetNumber, static_cast<int>(i) + 1, userCharacterId));
    slots.Set(lineUp.back());
  }
  team->SetMemberOrganizationInformations(std::move(lineUp));
  std::make_shared<SavePartyRequest>()->Send(*team, true);
}

}  // namespace Vantle
