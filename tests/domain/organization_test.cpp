/*
 * Checks how teams are filled, summed up, recommended and given a title voice. StoreTeam builds a
 * team with its slots and stores both, and the services then change the selected team or slot, or
 * one passed to them. Slots can also be found by member, so a change of line-up has to keep that
 * lookup in step. Payload factories read the stored teams, members and equipment to produce what
 * is displayed.
 */
#include <gtest/gtest.h>

#include "core/random/math_util.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/member/member_payloads.h"
#include "domain/mission/mission_payloads.h"
#include "domain/organization/all_maincharacter.h"
#include "domain/organization/change_organization.h"
#include "domain/organization/recommend_organization.h"
#include "domain/organization/title_call_file_names.h"
#include "domain/support/domain_fixtures.h"
#include "engine/platform/preferences.h"

namespace Vantle {

namespace {

std::shared_ptr<OrganizationInformation> StoreTeam(int setNumber, const std::vector<int>& memberIds) {
  SharedList<MemberOrganizationInformation> slots;
  for (const int id : memberIds) {
    // Slots count from 1, so the size before push_back plus one is the new slot's number. A member
    // id of 0 makes an empty slot.
    slots.push_back(MemberOrganizationInformationFactory().Create(setNumber, static_cast<int>(slots.size()) + 1, id));
    MemberOrganizationInformationRepository().Set(slots.back());
  }
  auto team = OrganizationInformationFactory().Create({.occupationId = 1, .setNumber = setNumber}, slots);
  OrganizationInformationRepository().Set(team);
  return team;
}

// Change swaps: moving 12 from slot 2 to slot 1 sends 11 to slot 2. Remove also places the given
// member but empties its old slot, so 11 leaves the team: {12, 0, 13, 0}. Remove with 0 just
// clears the slot. Placing a member where it already sits must change nothing, neither duplicating
// nor deleting it.
TEST(OrganizationTest, PlacingAMemberKeepsItOncePerTeam) {
  const struct {
    bool swap;
    int slot, member;
    std::vector<int> lineUp;
  } cases[] = {
      {true, 4, 12, {11, 0, 13, 12}}, {true, 1, 12, {12, 11, 13, 0}}, {false, 1, 12, {12, 0, 13, 0}},
      {true, 1, 21, {21, 12, 13, 0}}, {true, 2, 12, {11, 12, 13, 0}}, {false, 2, 12, {11, 12, 13, 0}},
      {false, 2, 0, {11, 0, 13, 0}},
  };
  const MemberOrganizationInformationRepository slots;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.swap ? "Change " : "Remove ") << c.member << " into " << c.slot);
    // Slots left from the previous case would distort the counts per member below.
    slots.Clear();
    const auto team = StoreTeam(1, {11, 12, 13, 0});
    StoreTeam(2, {21, 0, 0, 0});
    OrganizationInformationRepository().SetSelect(team);
    slots.SetSelect(team->GetMemberOrganizationInformation(c.slot));

    c.swap ? ChangeOrganizationMemberService().Change(c.member) : ChangeOrganizationMemberService().Remove(c.member);

    EXPECT_EQ(FieldOfEach(team->MemberOrganizationInformations, &MemberOrganizationInformation::UserCharacterId),
              c.lineUp);
    EXPECT_EQ(slots.FindBySetNumber(1).size(), 4U);
    for (const int id : {11, 12, 13, 21}) {
      // Member 21 also sits in team 2, which the change must not touch, so it has one seat more
      // than the line-up shows. A member in no team still has a list, of size 0.
      const auto seats = std::count(c.lineUp.begin(), c.lineUp.end(), id) + (id == 21 ? 1 : 0);
      EXPECT_EQ(std::ssize(*slots.FindByUserCharacterId(id)), seats) << "member " << id;
    }
  }
}

TEST(OrganizationTest, ARowMarksTheTeamsThatTheMemberIsInNow) {
  LogInTestPlayer().SupportUserCharacterId = 11;
  StoreTeam(3, {11, 12});
  // Storing team 3 again replaces its line-up. Member 12 is no longer in it and must not count as
  // organized through its old slot.
  StoreTeam(3, {11, 0});
  const auto row = [](int id, int setNumber) {
    return MemberPayloadFactory().Create(Share(MemberInformation{.UserCharacterId = id}), setNumber);
  };
  // A set number of 0 asks about any team, another number about that team only.
  EXPECT_TRUE(row(11, 0)->Organized && row(11, 3)->Organized && row(11, 0)->Supported);
  EXPECT_FALSE(row(11, 2)->Organized);
  EXPECT_FALSE(row(12, 0)->Organized);
  EXPECT_FALSE(row(12, 0)->Supported);
}

TEST(OrganizationTest, ChangingTheCharacteristicWaitsForTheUnlockAndTakesTheLastSkill) {
  for (const int id : {5, 6}) {
    auto skill = std::make_shared<PlayerActiveSkillInformation>();
    skill->Id = id;
    skill->CharacteristicType = CharacteristicType::Sniper;
    PlayerActiveSkillInformationRepository().Set(skill);
  }
  const auto team = StoreTeam(1, {});
  const auto unlock = Share(FunctionLockInformation{.FunctionId = 6, .Status = 1});
  const ChangeOrganizationCharacteristicService service;

  // With no lock record at all the change is refused, just as with status 1; only status 2 lets it
  // through.
  service.Change(*team, CharacteristicType::Sniper);
  FunctionLockInformationRepository().Set(unlock);
  service.Change(*team, CharacteristicType::Sniper);
  EXPECT_EQ(team->CharacteristicType, CharacteristicType::Soldier);

  // The repository holds this same object, so changing its status here takes effect without
  // another Set.
  unlock->Status = 2;
  service.Change(*team, CharacteristicType::Sniper);
  // Skills 5 and 6 both fit a Sniper, and the one stored last is taken. No skill fits an Engineer,
  // so the id goes back to 0 instead of keeping the Sniper's skill.
  EXPECT_EQ(team->UserActiveSkillId, 6);
  service.Change(*team, CharacteristicType::Engineer);
  EXPECT_EQ(team->CharacteristicType, CharacteristicType::Engineer);
  EXPECT_EQ(team->UserActiveSkillId, 0);
}

TEST(OrganizationTest, SumsUpTheMembersTheProtagonistAndTheSupport) {
  using Type = CharacteristicType;
  const BaseStats stats{.Hitpoint = 100, .AttackPower = 30};
  const auto addMember = [&](int id, Type type, int luck) {
    auto member = Share(MemberInformation{.UserCharacterId = id, .CharacteristicType = type, .Luck = luck});
    member->CopyStats(stats);
    MemberInformationRepository().Set(member);
    return member;
  };
  addMember(11, Type::Soldier, 10);
  const auto support = addMember(12, Type::Sniper, 20);
  PlayerCharacteristicRepository().Set(Share(PlayerCharacteristic{stats, 1, {}, Type::Soldier, "", "", 25}));
  // Slot 2 is empty and member 99 is not stored. Neither adds to the sums, but the list of members
  // still has four places, with null for the empty slot.
  const auto team = StoreTeam(1, {11, 0, 12, 99});

  const auto summary = OrganizationPayloadFactory().Create(team);
  // Two members with 100 hit points give 200; the protagonist is not included. The luck of 32 is
  // 10 + 20 plus the correction of 2.
  EXPECT_EQ((std::vector{summary->Hitpoint, summary->AttackPower, summary->Luck, summary->TotalRankCorrectionLuck}),
            (std::vector{200, 60, 32, 2}));
  EXPECT_EQ(summary->MemberInformations.size(), 4U);
  EXPECT_EQ(summary->MemberInformations[1], nullptr);
  // The support adds its 100 on top, even though member 12 is also in the team.
  EXPECT_EQ(MissionTeamPayload(summary, support).TotalHitpoint, 300);
  EXPECT_EQ(MissionTeamPayload(summary, nullptr).TotalHitpoint, 200);

  EXPECT_EQ(OrganizationPlayerPayloadFactory().Create(team)->PlayerHitpoint, 100);
  EquipmentInformationRepository().Set(Share(EquipmentInformation{stats, 8}));
  ChangeOrganizationEquipmentlService().Change(*team, 8);
  // The protagonist's 30 attack power and the 30 of equipment 8 add up to 60.
  EXPECT_EQ(OrganizationPlayerPayloadFactory().Create(team)->PlayerAttackPower, 60);
}

TEST(RecommendationTest, RanksByTheCriterionWithAttackPowerStandingInForLuck) {
  SharedList<EquipmentInformation> list = {
      Share(EquipmentInformation{{.Hitpoint = 1, .AttackPower = 9}, 1}),
      Share(EquipmentInformation{{.Hitpoint = 9, .AttackPower = 5}, 2}),
      Share(EquipmentInformation{{.Hitpoint = 5, .AttackPower = 1}, 3}),
  };
  list[0]->Attribute = Attribute::Diamond;
  list[1]->Attribute = Attribute::Heart;
  const auto order = [&](RecommendOrganization criterion) {
    return FieldOfEach(SortingOrganizationInformationService().EquipmentSorting(list, criterion),
                       &EquipmentInformation::UserEquipmentId);
  };
  EXPECT_EQ(order(RecommendOrganization::Hitpoint), (std::vector{2, 3, 1}));
  // Equipment has no luck, so attack power ranks it: 9, 5, 1. None gives 3, 2, 1, which is neither
  // the input order nor that of the hit points.
  EXPECT_EQ(order(RecommendOrganization::Luck), (std::vector{1, 2, 3}));
  EXPECT_EQ(order(RecommendOrganization::None), (std::vector{3, 2, 1}));

  MemberInformation member{.Luck = 7};
  member.Hitpoint = 50;
  EXPECT_EQ(RecommendOrganizationExtention::GetSortingCondition(RecommendOrganization::Luck)(member), 7);
  // For members None falls back to hit points, and Luck reads their real luck.
  EXPECT_EQ(RecommendOrganizationExtention::GetSortingCondition(RecommendOrganization::None)(member), 50);
}

TEST(TeamVoiceTest, FollowsTheVoicedMembersOfTheCurrentTeam) {
  Player& player = LogInTestPlayer();
  for (const int id : {1, 2, 3}) {
    AddTestCharacter(id).voiceAssetbundleId = id;
    MemberInformationRepository().Set(Share(MemberInformation{.UserCharacterId = 10 + id, .CharacterId = id}));
  }
  // Character 2 gets no asset row and therefore has no voice, although its voiceAssetbundleId is
  // set.
  MasterAssetbundleRepository().AddAll({{.id = 1, .fileName = "a"}, {.id = 3, .fileName = "c"}});
  StoreTeam(1, {12, 13, 0, 0});
  StoreTeam(2, {13, 12, 11, 0});

  // The result is the character id, 3, not the member id, 13. As the only voiced candidate it is
  // returned without a random draw.
  EXPECT_EQ(AllMaincharacter::GetRandomMemberId(), 3);
  EXPECT_EQ(MathUtil::DrawCount(), 0);

  player.SetPartySetNumber(2);
  AllMaincharacter::UpdatePartyMember();
  // File names are saved in slot order, c for character 3 before a for character 1, with the
  // voiceless character 2 left out. The scripted draw of 1 therefore picks the second name, a.
  EXPECT_EQ(Preferences::GetString("TitleVoiceSaveKey"), "c,a");
  MathUtil::Script({1});
  EXPECT_EQ(TitleCallFileNames().LoadFileName(), "a");

  // Team 3 does not exist. The update must also clear the names saved for team 2, or the title
  // would go on using them.
  player.SetPartySetNumber(3);
  AllMaincharacter::UpdatePartyMember();
  EXPECT_EQ(AllMaincharacter::GetRandomMemberId(), 0);
  EXPECT_EQ(TitleCallFileNames().LoadFileName(), std::nullopt);
}

}  // namespace

}  // namespace Vantle
