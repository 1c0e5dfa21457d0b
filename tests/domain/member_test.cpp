/*
 * Checks members from creation through training, storage, sorting and listing in the character
 * book. Factories compute a member from master rows for its character and level, and repositories
 * then keep it in several views that must agree. Sorting and training cost services work on those
 * stored members, with the chosen sort order kept as text in the preferences. Expected stats recur
 * between tests: level 2 gives 115 and level 3 gives 121 without a limit break.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/clock.h"
#include "base/codec/message_pack.h"
#include "domain/member/character_book.h"
#include "domain/member/member_sorting.h"
#include "domain/member/training.h"
#include "domain/support/domain_fixtures.h"
#include "engine/platform/preferences.h"
#include "support/log_expectations.h"

namespace Vantle {

namespace {

std::shared_ptr<MemberInformation> BuildMember(int characterId, int level, int limitBreak = 0) {
  return MemberInformationFactory().Create(characterId, level, 1, limitBreak, 0, 0, 0, 0, false, false);
}

std::vector<int> MemberIds(const SharedList<MemberInformation>& members) {
  return FieldOfEach(members, &MemberInformation::UserCharacterId);
}

// One limit break raises the three other stats but not the hit points: at level 2 they go from 115
// to 121 while Hitpoint stays at 115.
TEST(MemberTest, RoundsUpInSinglePrecisionBeforeAndAfterTheLimitBreak) {
  AddTestCharacter(1);
  const struct {
    int level, limitBreak, hitpoint, others;
  } cases[] = {{1, 0, 100, 100}, {2, 0, 115, 115}, {3, 0, 121, 121}, {2, 1, 115, 121}, {3, 1, 121, 128}};
  for (const auto& c : cases) {
    // Every case fails at the same source line, so the trace is what tells which level and limit
    // break went wrong.
    SCOPED_TRACE(testing::Message() << "level " << c.level << " +" << c.limitBreak);
    const auto member = BuildMember(1, c.level, c.limitBreak);
    EXPECT_EQ((std::vector{member->Hitpoint, member->AttackPower, member->Defence, member->RecoveryPower}),
              (std::vector{c.hitpoint, c.others, c.others, c.others}));
  }
  // The f suffix matters: 2.3f and the double 2.3 are different values, and EXPECT_EQ compares
  // exactly.
  EXPECT_EQ(BuildMember(1, 2)->EvasionRate, 2.3f);
  // In single precision 10 x 1.1f rounds to exactly 11. In double precision the product lies
  // slightly above 11, and rounding up would give 12.
  EXPECT_EQ(StatSpecification::Calculate(10, 1.1f), 11);
}

TEST(MemberTest, TrainingChangesTheMemberButNotTheCopyTakenBefore) {
  AddTestCharacter(1).skillId = AddTestCharacterSkill(5).id;
  const auto member = MemberInformationFactory().Create(
      {.id = 3, .characterId = 1, .characterLevelNumber = 1, .skillLevelNumber = 1}, 77);
  // The copy must have its own skill object. If it shared the original's, SetActiveSkillLevel(3)
  // below would change the copy's level too, instead of leaving it at 1.
  const auto before = MemberInformationFactory().Create(*member);

  // AttackPower still reads 100 after this call. The limit break shows once SetLevel(2)
  // recalculates the stats: 121 instead of the plain 115.
  member->SetLimitBreak(1);
  EXPECT_EQ(member->AttackPower, 100);
  member->SetLevel(2);
  member->SetActiveSkillLevel(3);
  EXPECT_EQ(member->AttackPower, 121);
  EXPECT_EQ(member->ActiveSkillLevel(), 3);
  EXPECT_EQ(before->AttackPower, 100);
  EXPECT_EQ(before->ActiveSkillLevel(), 1);
  EXPECT_EQ(before->OwnerUserId, 77);
}

TEST(MemberTest, AMemberWithoutSkillsCanBeTrainedAndCopied) {
  AddTestCharacter(1);
  const auto member = BuildMember(1, 1);
  // With no active skill there is nothing to set, so the call has no effect and the level reads 0.
  // ChargeSkills is an empty optional in this case, so test it before reading.
  member->SetActiveSkillLevel(2);
  const auto copy = MemberInformationFactory().Create(*member);
  EXPECT_EQ(copy->ActiveSkillLevel(), 0);
  EXPECT_FALSE(copy->ChargeSkills.has_value());
}

TEST(MemberTest, AMissingMasterRowIsLoggedAndStopsTheOperation) {
  AddTestCharacter(1);
  ExpectLoggedError("Not Found master_characters id:2");
  EXPECT_THROW(BuildMember(2, 1), InvariantError);

  ExpectLoggedError("Not Found master_character_levels character_level_group_id:1 level_number :4");
  const auto member = BuildMember(1, 3);
  EXPECT_THROW(member->SetLevel(4), InvariantError);
  // The failed SetLevel must leave the member as it was, so the row for the new level has to be
  // found before the level is stored.
  EXPECT_EQ(member->Level, 3);
}

TEST(MemberTest, SurvivesTheCheckpointWithItsSkills) {
  auto& character = AddTestCharacter(1);
  auto& skill = AddTestCharacterSkill(5);
  character.skillId = 5;
  character.characterChargeSkillGroupNumber = 8;
  skill.skillEffectComboTypeId = 1;
  skill.skill2Value = 1.5f;
  MasterSkillEffectInformationRepository().Add({1, 0, 5});
  MasterSkillComboEnhancingRepository().Add({5, 1.1f});
  MasterCharacterChargeSkillRepository().Add({.bootCount = 6, .skillGroupNumber = 8, .attackRangeId = 21});
  MasterCharacterEvolveGroupRepository().Add({.characterId = 1, .evolveCharacterId = 2});

  // 128 is the attack power of level 3 with one limit break, as in the rounding test. Reading the
  // unpacked copy shows that the nested skills and the list of awakened characters are packed as
  // well.
  const auto member = Unpack<MemberInformation>(PackKeyed(*MemberInformationFactory().CreateMaxLevel(1, 2, 1)));
  EXPECT_EQ(member.AttackPower, 128);
  EXPECT_EQ(member.AfterAwakeningCharacterIds, std::vector{2});
  EXPECT_EQ(member.ActiveSkill->NeedPower, 20);
  EXPECT_EQ(member.ActiveSkill->GetMainEffectValue(2), 1.5f);
  EXPECT_EQ(member.ActiveSkill->GetMainComboEnhancingValue(2), 1.1f);
  EXPECT_EQ(member.ChargeSkills->at(0)->BootCount, 6);
  EXPECT_EQ(member.ChargeSkills->at(0)->CreatePoints({4, 4}).size(), 9U);
}

// GetAll, SortList and FindByCharacterId are separate views of the same members, so Remove and
// Clear have to update each of them. Members 10 and 12 share character 1, and removing 10 must
// leave 12 in that group.
TEST(MemberRepositoryTest, KeepsItsThreeViewsInStep) {
  LogInTestPlayer();
  AddTestCharacter(1);
  AddTestCharacter(2);
  AddMemberInformationService().Add({{.id = 10, .characterId = 1, .characterLevelNumber = 1},
                                     {.id = 11, .characterId = 2, .characterLevelNumber = 1},
                                     {.id = 12, .characterId = 1, .characterLevelNumber = 1}});
  const MemberInformationRepository members;
  members.Remove(members.SortList().front());

  EXPECT_EQ(MemberIds(members.GetAll()), (std::vector{11, 12}));
  EXPECT_EQ(MemberIds(members.SortList()), (std::vector{11, 12}));
  EXPECT_EQ(MemberIds(*members.FindByCharacterId(1)), std::vector{12});
  // A character that never had a member gives null, but one whose members were cleared gives an
  // empty list, which is why the last check can dereference the result for character 1.
  EXPECT_EQ(members.FindByCharacterId(3), nullptr);

  members.Clear();
  EXPECT_TRUE(members.GetAll().empty() && members.SortList().empty() && members.FindByCharacterId(1)->empty());
}

// Each member differs from the first in one respect, so that every tie-break decides somewhere.
SharedList<MemberInformation> NearlyEqualMembers() {
  SharedList<MemberInformation> members;
  for (int id = 1; id <= 8; ++id) {
    members.push_back(Share(MemberInformation{.UserCharacterId = id,
                                              .Level = 1,
                                              .Attribute = Attribute::Spade,
                                              .CharacteristicType = CharacteristicType::Soldier}));
  }
  members[1]->Rarity = Rarity::Rarity2;
  members[2]->Attribute = Attribute::Heart;
  members[3]->CharacteristicType = CharacteristicType::Sniper;
  members[4]->Level = 2;
  // Only member 6 gets an active skill. The others have a null pointer, which the comparison by
  // skill level has to cope with.
  members[5]->ActiveSkill = std::make_shared<CharacterActiveSkillInformation>();
  members[5]->ActiveSkill->Level = 1;
  members[6]->Luck = 1;
  members[7]->CriticalRate = 0.5f;
  std::reverse(members.begin(), members.end());
  return members;
}

// Among equal keys the order is Heart (3), Sniper (4), the plain member 1, then 8, 7, 6, 5, whose
// critical rate, luck, skill level and level are raised: higher values sink. For Hitpoint the
// direction moves only the rarer member 2, first when descending and last when ascending.
// Intuition puts 7 first, so that key reads Luck. Key::None and order value 3 keep the input
// order.
TEST(MemberSortingTest, BreaksTiesInTheFixedOrder) {
  using Key = CharacterSortingType;
  using enum SortingOrderType;
  const struct {
    SortingOrderType order;
    Key key;
    std::vector<int> ids;
  } cases[] = {
      {Descending, Key::Rarity, {2, 3, 4, 1, 8, 7, 6, 5}},
      {Ascending, Key::Attribute, {4, 1, 8, 7, 6, 5, 2, 3}},
      {Descending, Key::Characteristic, {4, 3, 1, 8, 7, 6, 5, 2}},
      {Descending, Key::Level, {5, 3, 4, 1, 8, 7, 6, 2}},
      {Ascending, Key::Hitpoint, {3, 4, 1, 8, 7, 6, 5, 2}},
      {Descending, Key::Hitpoint, {2, 3, 4, 1, 8, 7, 6, 5}},
      {Descending, Key::CriticalRate, {8, 2, 3, 4, 1, 7, 6, 5}},
      {Descending, Key::Intuition, {7, 2, 3, 4, 1, 8, 6, 5}},
      {Ascending, Key::GetDate, {1, 2, 3, 4, 5, 6, 7, 8}},
      {Ascending, Key::None, {8, 7, 6, 5, 4, 3, 2, 1}},
      {SortingOrderType{3}, Key::Rarity, {8, 7, 6, 5, 4, 3, 2, 1}},
  };
  for (const auto& c : cases) {
    auto members = NearlyEqualMembers();
    EXPECT_EQ(MemberIds(SortingMemberInformationService().Sorting(members, c.order, c.key)), c.ids)
        << "key " << static_cast<int>(c.key);
  }
}

TEST(MemberSortingTest, AppliesTheSavedChoiceOrElseRarestFirst) {
  const MemberInformationRepository members;
  for (const auto& member : NearlyEqualMembers()) members.Set(member);
  // Nothing is saved yet, so this falls back to descending rarity, with the same result as the
  // first case of the previous test.
  SortingCharacterListService().SortAsSaved();
  EXPECT_EQ(MemberIds(members.SortList()), (std::vector{2, 3, 4, 1, 8, 7, 6, 5}));

  // The filters drop 2 for its rarity and 3 for its attribute. The empty characteristic filter
  // lets everything through, so the Sniper, 4, stays.
  SaveSortingCharacterListService().Save(SortingOrderType::Ascending, CharacterSortingType::GetDate, {Attribute::Spade},
                                         {}, {Rarity::Rarity1}, 11);
  // The exact text is checked because enum values are stored as numbers: changing the number of
  // GetDate, now 12, would change the meaning of choices already saved.
  EXPECT_EQ(Preferences::GetString("SortList"),
            R"({"sortingOrderType":1,"sortingType":12,"attributes":[1],"characteristics":[],"rarity":[1],"index":11})");
  SortingCharacterListService().SortAsSaved();
  EXPECT_EQ(MemberIds(members.SortList()), (std::vector{1, 4, 5, 6, 7, 8}));
}

TEST(TrainingTest, CutsThePriceOfOneMaterialBeforeMultiplying) {
  // 100 x 1.339 is cut to 133 and then tripled to 399. Multiplying first would give 401.
  EXPECT_EQ(TrainingCostSpecification().Calculate(100, 0, 1.339f, 3), 399);

  LogInTestPlayer();
  AddTestCharacter(1).synthesisGameMoney = 100;
  AddMemberInformationService().Add({{.id = 10, .characterId = 1, .characterLevelNumber = 2}});
  // In double precision 100 x 1.15f falls short of 115.
  EXPECT_EQ(GetTrainingCostService().Get(10, {4, 5, 6}), 345);
  EXPECT_EQ(GetTrainingCostService().Get(10, {}), 0);
  EXPECT_THROW(GetTrainingCostService().Get(11, {4}), InvariantError);
}

TEST(CharacterBookTest, AnEntryIsNewFromItsFirstAcquisitionUntilItIsListed) {
  // The dates carry no time zone. With an offset of zero, midnight on 2 January 1970 is exactly
  // 86400.
  Clock::SetUtcOffset(0);
  for (const int id : {1, 2, 3}) AddTestCharacter(id).bookNumber = 9;
  const MasterCharacterBookDto row{.characterId = 1, .bookNumber = 9};
  // The later date comes first on purpose of the check below: OpenTime must be the earliest date,
  // not that of the first record.
  const std::vector<UserCharacterBookDto> owned = {{2, 9, "1970-01-03 00:00:00"}, {1, 9, "1970-01-02 00:00:00"}};
  const CharacterBookInformationFactory factory;

  const auto entry = factory.Create(row, owned, 0);
  EXPECT_EQ(entry->Status, CharacterBookStatus::New);
  EXPECT_EQ(entry->OpenTime, 86400);
  EXPECT_EQ(entry->GroupCharacterIds, (std::vector{1, 2, 3}));
  EXPECT_TRUE(entry->Opened && entry->IsOpenCharacter(2) && !entry->IsOpenCharacter(3));

  // The value 5 lies before the open time of 86400 and still makes the entry read, so it is not
  // compared with that time. An entry with no acquisition is not new either.
  EXPECT_EQ(factory.Create(row, owned, 5)->Status, CharacterBookStatus::AlreadyRead);
  EXPECT_EQ(factory.Create(row, {}, 0)->Status, CharacterBookStatus::AlreadyRead);
  EXPECT_FALSE(factory.Create(row, {}, 0)->Opened);

  // A record without its date opens the entry all the same, and is new until listed; it gives no open time.
  const auto undated = factory.Create(row, {{1, 9, ""}}, 0);
  EXPECT_EQ(undated->Status, CharacterBookStatus::New);
  EXPECT_EQ(undated->OpenTime, 0);
  // The undated record must not take part in the search for the earliest date; counted as 0, it
  // would hide the real one, 172800.
  EXPECT_EQ(factory.Create(row, {{1, 9, ""}, {2, 9, "1970-01-03 00:00:00"}}, 0)->OpenTime, 2 * 86400);

  // A row whose character the master lacks gives no entry, and says which in the log.
  EXPECT_EQ(factory.Create({.characterId = 77, .bookNumber = 4}, {}, 0), nullptr);
  const auto logged = LoggedMessages();
  EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) {
    return line.find("master_characters id:77 of book number 4") != std::string::npos;
  }));
}

}  // namespace

}  // namespace Vantle
