/*
 * Checks what a player characteristic derives from the occupation tables: summed values, whether
 * it can rise, its charge skills, the nodes of its rank tree, and which type beats which. The
 * fixture fills the tables for one soldier occupation, and its helper creates a soldier from a
 * rank and the id of the last limit broken. The expected numbers all follow from those rows, so a
 * change to the fixture shifts several tests at once.
 */
#include <gtest/gtest.h>

#include "base/codec/message_pack.h"
#include "domain/characteristic/characteristic_payloads.h"
#include "domain/support/domain_fixtures.h"
#include "support/log_expectations.h"

namespace Vantle {

namespace {

// A soldier has ranks 0 to 6, of which 3 is guarded by limit 31 and 5 by limit 32.
class CharacteristicTest : public testing::Test {
 protected:
  void SetUp() override {
    MasterOccupationRepository().AddAll({{.id = 1, .name = "soldier"}, {.id = 4, .name = "command"}});
    for (int rank = 0; rank <= 6; ++rank) {
      // Only rank 0 gives hit points and it gives no defense, so the first gain of rank 0 differs
      // from that of the later ranks.
      MasterOccupationRankRepository().Add({.occupationId = 1,
                                            .rankNumber = rank,
                                            .hitPoint = rank == 0 ? 100 : 0,
                                            .defense = rank,
                                            .recover = 1,
                                            .critical = 0.5f,
                                            .maxRankFlag = rank == 6});
    }
    // Limit 32 names no skill group, which is the case of a soldier without charge skills.
    MasterOccupationMaximumRepository().AddAll({{.id = 30, .occupationId = 1, .rankNumber = 0, .chargeSkillGroupId = 1},
                                                {.id = 31, .occupationId = 1, .rankNumber = 3, .chargeSkillGroupId = 2},
                                                {.id = 32, .occupationId = 1, .rankNumber = 5}});
    MasterOccupationChargeSkillGroupRepository().AddAll(
        {{.id = 1, .chargeSkillIdClover = 7}, {.id = 2, .chargeSkillIdHeart = 7}});
    // Both rows share group 7 and stand with the larger bootCount first, so a sorted result can be
    // told from the table's order.
    MasterPlayerChargeSkillRepository().AddAll({{.bootCount = 9, .skillGroupNumber = 7, .attackRangeId = 1},
                                                {.bootCount = 4, .skillGroupNumber = 7, .attackRangeId = 1}});
  }

  static std::shared_ptr<PlayerCharacteristic> Soldier(int rank, int brokenLimit = 0) {
    return PlayerCharacteristicFactory().Create(
        {.occupationId = 1, .rankNumber = rank, .latestOccupationMaximumId = brokenLimit});
  }
};

TEST_F(CharacteristicTest, SumsItsRanksAndKnowsWhetherItCanRise) {
  const auto soldier = Soldier(3, 31);
  // Values add up from rank 0 to the current one. For rank 3, defense is 0+1+2+3 = 6, recovery is
  // 4 * 1 = 4 and critical is 4 * 0.5 = 2.
  EXPECT_EQ((std::vector{soldier->Hitpoint, soldier->Defence, soldier->RecoveryPower}), (std::vector{100, 6, 4}));
  EXPECT_EQ(soldier->CriticalRate, 2.0f);

  EXPECT_EQ(Soldier(1)->Status, CharacteristicStatus::Nomal);
  // A limit stops the soldier one rank before the rank it guards: rank 2 waits for limit 31, which
  // guards rank 3.
  EXPECT_EQ(Soldier(2)->Status, CharacteristicStatus::LimitReached);
  EXPECT_EQ(Soldier(2, 31)->Status, CharacteristicStatus::Nomal);
  EXPECT_EQ(Soldier(6, 32)->Status, CharacteristicStatus::RankMax);
  EXPECT_THROW(Soldier(7), InvariantError);

  soldier->SetRank(4);
  EXPECT_EQ(soldier->Status, CharacteristicStatus::LimitReached);
  // The highest rank wins over limits: limit 32 was never broken here, yet the status is RankMax.
  soldier->SetRank(6);
  EXPECT_EQ(soldier->Status, CharacteristicStatus::RankMax);
  EXPECT_TRUE(PlayerCharacteristicSpecification().IsMaxRank(*soldier));
  // Setting a rank without a row does not throw; the error comes when the specification looks the
  // row up.
  soldier->SetRank(7);
  EXPECT_EQ(MessageThrownBy([&] { PlayerCharacteristicSpecification().IsMaxRank(*soldier); }),
            "masterOccupationRankDto not found. characteristicType=Soldier rank=7");
}

TEST_F(CharacteristicTest, TheLastLimitBrokenDecidesTheChargeSkills) {
  // The soldier is packed and unpacked first, so the skills must be found from what survives that.
  // With no limit broken, the rank 0 row, limit 30, supplies the group.
  auto novice = Unpack<PlayerCharacteristic>(PackKeyed(*Soldier(0)));
  EXPECT_EQ(FieldOfEach(novice.GetChargeSkills(Attribute::Clubs).value(), &PlayerChargeSkillInformation::BootCount),
            (std::vector{4, 9}));
  // A group without a skill for the attribute gives an empty list, while an unknown attribute, or
  // a limit without a group, gives no value.
  EXPECT_TRUE(novice.GetChargeSkills(Attribute::Heart).value().empty());
  EXPECT_FALSE(novice.GetChargeSkills(Attribute::Undefine));

  EXPECT_EQ(Soldier(3, 31)->GetChargeSkills(Attribute::Heart).value().size(), 2U);
  EXPECT_FALSE(Soldier(5, 32)->GetChargeSkills(Attribute::Heart));
}

TEST_F(CharacteristicTest, TheRankTreeRunsUpToTheNextLimit) {
  using enum CharacteristicRankNodeStatus;
  const auto statuses = [](int rank, int brokenLimit, int start) {
    std::vector<CharacteristicRankNodeStatus> list;
    // The list runs from the start rank to the rank that the next unbroken limit guards: 3 at
    // first, 5 once limit 31 is broken.
    for (const auto& node : CharacteristicRankNodePayloadFactory(Soldier(rank, brokenLimit)).CreateList(start)) {
      list.push_back(node->Status);
    }
    return list;
  };
  EXPECT_EQ(statuses(0, 0, 0), (std::vector{Current, Next, Disable, LockedNotUnlock}));
  // The guarded node is Unlockable only when the soldier stands right below it; from rank 0 the
  // same node is LockedNotUnlock.
  EXPECT_EQ(statuses(2, 0, 1), (std::vector{Passed, Current, Unlockable}));
  EXPECT_EQ(statuses(2, 31, 3), (std::vector{Next, Disable, LockedNotUnlock}));
}

TEST_F(CharacteristicTest, ANodeShowsTheFirstGainOfItsRank) {
  const CharacteristicRankNodePayloadFactory nodes(Soldier(0));
  EXPECT_EQ(nodes.Create(0)->Type, CharacteristicRankNodeType::Hitpoint);
  // Rank 2 also raises recovery and critical, but defense is the first gain that is not zero. The
  // value is that rank's own 2, not the sum of 3.
  EXPECT_EQ(nodes.Create(2)->Type, CharacteristicRankNodeType::Defence);
  EXPECT_EQ(nodes.Create(2)->Value, 2);
  EXPECT_EQ(nodes.Create(7), nullptr);

  ExpectLoggedError("###上昇パラメーターの設定値無し occupationId=1");
  EXPECT_EQ(nodes.Create(MasterOccupationRankDto{.occupationId = 1})->Type, CharacteristicRankNodeType::None);
}

TEST_F(CharacteristicTest, EachTypeBeatsExactlyOneOther) {
  using Type = CharacteristicType;
  // Each type beats the next one and the last beats the first: for Sniper, (3 + 1) % 4 = 0 is
  // Soldier. A type is neither strong nor weak against itself.
  const std::vector ring = {Type::Soldier, Type::Command, Type::Engineer, Type::Sniper};
  const CharacteristicStrengthSpecification strength;
  for (size_t a = 0; a < ring.size(); ++a) {
    for (size_t b = 0; b < ring.size(); ++b) {
      EXPECT_EQ(strength.IsStrong(ring[a], ring[b]), b == (a + 1) % ring.size());
      EXPECT_EQ(strength.IsWeak(ring[a], ring[b]), a == (b + 1) % ring.size());
    }
  }
  EXPECT_EQ(CharacteristicPayloadFactory().Create(Soldier(0))->EffectiveCharacteristicName, "command");
  EXPECT_EQ(CharacteristicPayloadFactory().Create(Share(PlayerCharacteristic{}))->EffectiveCharacteristicName, "");
}

}  // namespace

}  // namespace Vantle
