/*
 * Checks how a recommended team is chosen and what becomes of it. The first tests take the two
 * rules alone: the sorting and filtering of members, and the table of suits that fill the
 * remaining slots. The fixture then builds a logged-in player with one selected team, on which the
 * whole service runs, and compares the team in memory with the request that the server received.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "base/codec/json.h"
#include "data/wire/endpoints/character_dto.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/organization/organization_recommend_services.h"

namespace Vantle {

namespace {

using enum Attribute;

// Luck runs against hit points, so a test that asks for the one criterion cannot pass by sorting
// by the other.
std::shared_ptr<MemberInformation> Member(int id, Attribute suit, int hitpoint, int rarity = 1, int level = 1) {
  auto member = Share(MemberInformation{.UserCharacterId = id,
                                        .Level = level,
                                        .Rarity = static_cast<Rarity>(rarity),
                                        .Attribute = suit,
                                        .Luck = 100 - hitpoint});
  member->Hitpoint = hitpoint;
  return member;
}

std::vector<int> IdsOf(const SharedList<MemberInformation>& members) {
  return FieldOfEach(members, &MemberInformation::UserCharacterId);
}

TEST(OrganizationRecommendTest, MembersGoByTheCriterionThenRarityThenLevelThenTheirOrder) {
  // For spades and hearts by hit points, four members tie at 70. Member 5 leads by rarity 2, then
  // 4 and 6 by level 5 in the order given, then 2 at level 1. Member 1 with 50 would be fifth, and
  // the filter returns four at most.
  const SharedList<MemberInformation> members = {
      Member(1, Spade, 50),       Member(2, Heart, 70),       Member(3, Clubs, 90),   Member(4, Spade, 70, 1, 5),
      Member(5, Heart, 70, 2, 1), Member(6, Spade, 70, 1, 5), Member(7, Diamond, 99),
  };
  const OrganizationRecommendedCharactersFilterService filter;
  EXPECT_EQ(IdsOf(filter.Execute(members, {Spade, Heart}, RecommendOrganization::Hitpoint)), (std::vector{5, 4, 6, 2}));
  // No suits means no filter, and without a criterion the order is again that of hit points: 99,
  // 90, then 5 and 4 from those with 70.
  EXPECT_EQ(IdsOf(filter.Execute(members, {}, RecommendOrganization::None)), (std::vector{7, 3, 5, 4}));
  // Luck is 100 minus hit points here, so the order turns round.
  EXPECT_EQ(IdsOf(filter.Execute(members, {Spade, Clubs}, RecommendOrganization::Luck)), (std::vector{1, 4, 6, 3}));
}

TEST(OrganizationRecommendTest, ToppingUpFollowsTheTableWhateverTheOrderOfTheChoice) {
  // The order within the second list counts, since slots are topped up from its front. Choosing
  // nothing and choosing all four suits both leave nothing to top up from.
  const struct {
    std::vector<Attribute> chosen, complementary;
  } cases[] = {
      {{Spade}, {Diamond, Heart, Clubs}},   {{Diamond}, {Clubs, Spade, Heart}}, {{Heart, Spade}, {Diamond, Clubs}},
      {{Diamond, Clubs}, {Heart, Spade}},   {{Spade, Diamond, Heart}, {Clubs}}, {{}, {}},
      {{Spade, Heart, Clubs, Diamond}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ComplementaryAttributes(c.chosen), c.complementary);
}

class Recommending : public NetworkTest {
 protected:
  // The team starts with member 16 in slot 1 and id 0, an empty slot, in the other three. Member
  // 16 has the most hit points but is a club, so a test can see whether the suits go before
  // strength.
  Recommending() {
    LogInTestPlayer();
    for (const auto& member : {Member(11, Spade, 10), Member(12, Heart, 90), Member(13, Spade, 30),
                               Member(14, Diamond, 20), Member(15, Heart, 80), Member(16, Clubs, 99)})
      MemberInformationRepository().Set(member);
    SharedList<MemberOrganizationInformation> slots;
    for (int order = 1; order <= 4; ++order) {
      slots.push_back(MemberOrganizationInformationFactory().Create(2, order, order == 1 ? 16 : 0));
      MemberOrganizationInformationRepository().Set(slots.back());
    }
    team = OrganizationInformationFactory().Create({.occupationId = 1, .setNumber = 2}, slots);
    OrganizationInformationRepository().Set(team);
    OrganizationInformationRepository().SetSelect(team);

    // The Sniper is the better one by hit points, so a team that stays with the Soldier was not
    // given the best.
    for (const auto& [type, hitpoint] :
         {std::pair{CharacteristicType::Soldier, 10}, {CharacteristicType::Sniper, 50}}) {
      PlayerCharacteristicRepository().Set(Share(PlayerCharacteristic{{.Hitpoint = hitpoint}, 1, {}, type}));
    }
    // The spade is the weaker of the two, so a choice by suit and one by hit points give different
    // equipment.
    for (const auto& [id, suit, hitpoint] : {std::tuple{7, Spade, 10}, {8, Heart, 90}}) {
      auto equipment = Share(EquipmentInformation{.UserEquipmentId = id, .Attribute = suit});
      equipment->Hitpoint = hitpoint;
      EquipmentInformationRepository().Set(equipment);
    }
  }

  // The members of the slots that the last request sent.
  std::vector<int> SentLineUp() {
    // The request is sent without waiting, so it has to be finished before the server's list is
    // read.
    FinishExchanges();
    const auto sent = server.Received();
    EXPECT_EQ(sent.size(), 1U);
    std::vector<int> ids;
    for (const auto& slot : FromJson<SavePartyRequestDto>(sent.back().Body).userCharacterPartyDtoList)
      ids.push_back(slot.userCharacterId);
    return ids;
  }

  std::shared_ptr<OrganizationInformation> team;
};

TEST_F(Recommending, TopsUpFromTheNextSuitsInTheOrderHeldAndSendsTheTeam) {
  // Spades fill two slots, and the table for spades goes on with diamonds, hearts and clubs. One
  // diamond and one heart complete the four, so the club is never reached.
  RecommendingOrganizationMemberService().Recommend({Spade}, RecommendOrganization::Hitpoint);

  // Two spades by hit points, the only diamond, then the first heart held, not the strongest.
  const std::vector lineUp{13, 11, 14, 12};
  EXPECT_EQ(FieldOfEach(team->MemberOrganizationInformations, &MemberOrganizationInformation::UserCharacterId), lineUp);
  EXPECT_EQ(std::ssize(MemberOrganizationInformationRepository().FindBySetNumber(2)), 4);
  // Member 16 held slot 1 before, so the new line-up has to clear the old one from the repository
  // as well.
  EXPECT_FALSE(MemberOrganizationInformationRepository().IsInAnyTeam(16));
  EXPECT_EQ(SentLineUp(), lineUp);
  // Equipment 7 is the spade with 10 hit points, taken over the heart with 90 because spades were
  // chosen.
  EXPECT_EQ(team->UserEquipmentId, 7);
  // The characteristic waits until the player has seen the last one unlocked.
  EXPECT_EQ(team->CharacteristicType, CharacteristicType::Soldier);
}

TEST_F(Recommending, LeavesSlotsEmptyWhenTooFewMembersFitAndTakesTheBestCharacteristicOnceUnlocked) {
  // The one difference that lets the characteristic change: without this row the team stays with
  // the Soldier, as in the test above.
  FunctionLockInformationRepository().Set(Share(FunctionLockInformation{.FunctionId = 6, .Status = 2}));
  EquipmentInformationRepository().Clear();

  RecommendingOrganizationMemberService().Recommend({Spade, Heart, Clubs, Diamond}, RecommendOrganization::Hitpoint);
  // The first call has filled all four slots from six members. Now that nobody is left, the second
  // has to empty them and not leave the former line-up standing.
  MemberInformationRepository().Clear();
  RecommendingOrganizationMemberService().Recommend({}, RecommendOrganization::Hitpoint);

  EXPECT_EQ(FieldOfEach(team->MemberOrganizationInformations, &MemberOrganizationInformation::UserCharacterId),
            (std::vector{0, 0, 0, 0}));
  EXPECT_EQ(team->CharacteristicType, CharacteristicType::Sniper);
  // No equipment is held, so the team's equipment falls back to 0.
  EXPECT_EQ(team->UserEquipmentId, 0);
  FinishExchanges();
  const auto sent = server.Received();
  ASSERT_EQ(sent.size(), 2U);
  // Both saves are in flight at once, so the server may take either first.
  std::vector<size_t> sizes;
  for (const auto& request : sent)
    sizes.push_back(FromJson<SavePartyRequestDto>(request.Body).userCharacterPartyDtoList.size());
  std::ranges::sort(sizes);
  // The full team was sent with four slots and the emptied one with none: empty slots are left out
  // of the request, though the team in memory keeps all four.
  EXPECT_EQ(sizes, (std::vector<size_t>{0, 4}));
}

}  // namespace

}  // namespace Vantle
