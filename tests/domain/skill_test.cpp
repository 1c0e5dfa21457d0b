/*
 * Covers the numbers and shapes behind skills: hit points, attack ranges, combo growth, levels and
 * the order in which enemies hold their skills. Attack ranges are built as rectangles relative to
 * the actor, and a charge skill later moves them onto the board and flattens them into cells.
 * Skill factories join master rows by id, so the rows are added or changed before Create is
 * called. Owned skills then pass through a repository, from which a list service picks them by
 * occupation.
 */
#include <gtest/gtest.h>

#include "domain/activeskill/active_skill_payloads.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/shared/stat_values.h"
#include "domain/skill/skill_factories.h"
#include "domain/support/domain_fixtures.h"
#include "support/log_expectations.h"

namespace Vantle {

namespace {

TEST(HitpointTest, StaysWithinItsGauge) {
  Hitpoint hitpoint(100, 90);
  // 90 + 30 stops at 100, and 25 - 150 stops at 0. A default gauge has nothing to divide by and
  // reports 0 as its percentage.
  hitpoint.Add(30);
  EXPECT_EQ(hitpoint.Value, 100);
  hitpoint.Subtract(75);
  EXPECT_EQ(hitpoint.Percentage(), 0.25f);
  hitpoint.Subtract(150);
  EXPECT_EQ(hitpoint.Value, 0);
  EXPECT_EQ(Hitpoint().Percentage(), 0.0f);
}

TEST(AttackRangeTest, BuildsEachShapeForBothActorSizes) {
  using enum AttackRangeType;
  // An area is x, y, width and height from the actor's cell, with y growing downwards, and it
  // includes the actor: Up3_1x1 starts at -3 and is 3 + 1 = 4 high, and Front3_2x2 to the left is
  // 3 + 2 = 5 wide. Only the Front types use the facing, and a diagonal or missing direction gives
  // them no area. Whole gives an empty list too, so emptiness alone does not mean that nothing is
  // hit.
  const struct {
    AttackRangeType type;
    FieldDirection facing;
    std::vector<PuzzleBoardRect> areas;
  } cases[] = {
      {Self, {}, {{0, 0, 1, 1}}},
      {Whole, {}, {}},
      {FrontAll_1x1, FieldDirection::Right, {{0, 0, 10, 1}}},
      {FrontAll_1x1, FieldDirection::UpLeft, {}},
      {Front2_1x1, FieldDirection::None, {}},
      {Front3_2x2, FieldDirection::Left, {{-3, 0, 5, 2}}},
      {Up3_1x1, FieldDirection::Down, {{0, -3, 1, 4}}},
      {Down4_1x1, {}, {{0, 0, 1, 5}}},
      {Left2_1x1, {}, {{-2, 0, 3, 1}}},
      {RightAll_2x2, {}, {{0, 0, 11, 2}}},
      {Square3_1x1, {}, {{-3, -3, 7, 7}}},
      {Square1_2x2, {}, {{-1, -1, 4, 4}}},
      {Diamond2_1x1, {}, {{-2, 0, 5, 1}, {0, -2, 1, 5}, {-1, -1, 3, 3}}},
      {Diamond3_2x2, {}, {{-3, 0, 8, 2}, {0, -3, 2, 8}, {-1, -2, 4, 6}, {-2, -1, 6, 4}}},
      {Cross1_1x1, {}, {{-1, 0, 3, 1}, {0, -1, 1, 3}}},
      {CrossAll_2x2, {}, {{-9, 0, 20, 2}, {0, -9, 2, 20}}},
      {Xmark1_2x2, {}, {{0, 0, 2, 2}, {-1, -1, 1, 1}, {-1, 2, 1, 1}, {2, -1, 1, 1}, {2, 2, 1, 1}}},
      {Asterisk2_1x1,
       {},
       {{0, -2, 1, 5},
        {-2, 0, 5, 1},
        {-1, -1, 1, 1},
        {-1, 1, 1, 1},
        {1, -1, 1, 1},
        {1, 1, 1, 1},
        {-2, -2, 1, 1},
        {-2, 2, 1, 1},
        {2, -2, 1, 1},
        {2, 2, 1, 1}}},
      {Vertical1_1x1, {}, {{0, -9, 1, 18}}},
      {Vertical2_2x2, {}, {{-1, -9, 4, 18}}},
      {Horizonal2_1x1, {}, {{-7, -1, 14, 3}}},
      {Horizonal1_2x2, {}, {{-7, 0, 14, 2}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AttackRangeFactory().Create(c.type, c.facing).Areas, c.areas) << ToString(c.type);
}

TEST(AttackRangeTest, RefusesATypeThatNamesNoRange) {
  const auto create = [](int type) { AttackRangeFactory().Create(static_cast<AttackRangeType>(type), {}); };
  // Type 0 has a name, None, and is refused all the same; a number without a name appears in the
  // message as it is.
  EXPECT_EQ(MessageThrownBy([&] { create(0); }), "定義されていない攻撃範囲 type=None");
  EXPECT_EQ(MessageThrownBy([&] { create(3); }), "定義されていない攻撃範囲 type=3");
}

TEST(ActiveSkillTest, TheComboTypeChoosesWhichEffectsGrowAndLongCombosCountAsSeven) {
  auto& row = AddTestPlayerSkill(1);
  row.skillEffectId = 1;
  row.skillSubEffectId = 11;
  MasterSkillEffectInformationRepository().AddAll({{1, 1, 5}, {2, 11, 6}});
  // The six values stand for combos of 2 to 7. A combo of 3 takes the second, 1.2 for the main
  // effect and 3 for the sub effect, and a combo of 8 takes the last. Below 2 there is no bonus.
  MasterSkillComboEnhancingRepository().AddAll({{5, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f}, {6, 2, 3, 4, 5, 6, 7}});
  const struct {
    int comboType, comboCount;
    float main, sub;
  } cases[] = {{3, 1, 0, 0},  {3, 2, 1.1f, 2}, {3, 7, 1.6f, 7}, {3, 8, 1.6f, 7},
               {3, -1, 0, 0}, {1, 3, 1.2f, 0}, {2, 3, 0, 3},    {0, 3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.comboType << ", combo " << c.comboCount);
    // Type 1 grows the main effect, 2 the sub effect, 3 both and 0 neither. The row is changed
    // before Create, which reads the type from it.
    row.skillEffectComboTypeId = c.comboType;
    const auto skill = PlayerActiveSkillInformationFactory().Create(1, 1);
    EXPECT_EQ(skill->GetMainComboEnhancingValue(c.comboCount), c.main);
    EXPECT_EQ(skill->GetSubComboEnhancingValue(c.comboCount), c.sub);
  }
}

TEST(ActiveSkillTest, AMembersSkillOnlyEverRises) {
  AddTestCharacterSkill(1).subSkill5Value = 2.5f;
  const CharacterActiveSkillInformationFactory factory;
  EXPECT_EQ(factory.Create(0, 1), nullptr);
  EXPECT_EQ(factory.Create(1, 0), nullptr);

  const auto skill = factory.Create(1, 2);
  // From level 2, both a lower level and the same level are refused, each with one logged message,
  // and the 20 power needed stays as it was.
  for (const int refused : {0, 1, 2}) skill->LevelUp(refused);
  EXPECT_EQ(skill->NeedPower, 20);
  EXPECT_EQ(LoggedMessages().size(), 3U);

  skill->LevelUp(3);
  EXPECT_EQ(skill->Level, 3);
  EXPECT_EQ(skill->NeedPower, 10);
  EXPECT_EQ(skill->GetSubEffectValue(5), 2.5f);
}

TEST(ActiveSkillTest, ARankUpReplacesTheOwnedSkillWhereItStands) {
  AddTestPlayerSkill(1);
  const PlayerActiveSkillInformationRepository skills;
  const auto learn = [&](int id, int occupationId, int level) {
    const UserPlayerSkillDto dto{.id = id, .occupationId = occupationId, .playerSkillId = 1, .skillLevelNumber = level};
    skills.Set(PlayerActiveSkillInformationFactory().Create(dto));
  };
  learn(10, 1, 1);
  learn(11, 2, 1);
  learn(12, 1, 1);
  // Id 10 comes again at level 2 and takes over its old place, so the order stays 10, 11, 12. The
  // three share one master skill and are told apart by their own Id.
  learn(10, 1, 2);
  learn(13, 1, 99);  // No such level.

  const auto idsOf = [](CharacteristicType type) {
    return FieldOfEach(GetActiveSkillListService().Get(type)->ActiveSkills, &PlayerActiveSkillInformation::Id);
  };
  EXPECT_EQ(skills.Find(10)->Level, 2);
  EXPECT_EQ(idsOf(CharacteristicType::None), (std::vector{10, 11, 12}));
  EXPECT_EQ(idsOf(CharacteristicType::Soldier), (std::vector{10, 12}));
}

TEST(ChargeSkillTest, ListsACellOnceEvenWhereAreasOverlap) {
  const auto skill =
      PlayerChargeSkillInformationFactory().Create({.attackRangeId = static_cast<int>(AttackRangeType::Cross1_1x1)});
  // Around (4, 9) the cross has a row of three cells and a column of three. The centre lies in
  // both but is listed once, at its first appearance, which leaves 5 cells.
  EXPECT_EQ(skill->CreatePoints({4, 9}), (std::vector<PuzzleBoardPoint>{{3, 9}, {4, 9}, {5, 9}, {4, 8}, {4, 10}}));
}

TEST(EnemySkillTest, OrdersByPriorityAndSkipsAMissingSkill) {
  MasterEnemySkillRepository().AddAll({{.id = 1}, {.id = 2}, {.id = 3}});
  // Lower priority numbers come first, whatever the order of the rows. Skill 9 would lead with 0
  // but has no master row, so it is logged and the other three remain.
  MasterEnemySkillGroupRepository().AddAll({{.enemySkillId = 1, .priorityNumber = 3},
                                            {.enemySkillId = 9, .priorityNumber = 0},
                                            {.enemySkillId = 2, .priorityNumber = 1},
                                            {.enemySkillId = 3, .priorityNumber = 2}});
  ExpectLoggedError("Not Found EnemySkill:9");
  const auto skills = EnemyCharacterSkillInformationFactory().CreateList(MasterEnemySkillGroupRepository().GetAll());
  EXPECT_EQ(FieldOfEach(skills, &EnemyCharacterSkillInformation::SkillId), (std::vector{2, 3, 1}));
}

}  // namespace

}  // namespace Vantle
