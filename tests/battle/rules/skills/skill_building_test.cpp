/*
 * Checks how skills are put together before and around their effects: the records a member's skill
 * produces, the search for targets, the choice of usable charge skills and the timing table of
 * stage effects. The first three run on the arena, where the player stands at (4,8). The timing
 * tests need no battle and feed rows through the repositories to the factory instead.
 */
#include "base/codec/json.h"
#include "battle/rules/skills/charge_skill_availability.h"
#include "battle/rules/skills/hitpoint_effects.h"
#include "battle/rules/skills/skill_actions_factory.h"
#include "battle/rules/support/arena.h"
#include "data/master_repositories.h"

namespace Vantle {
namespace {

using SkillBuilding = Arena;

TEST_F(SkillBuilding, AMembersSkillPlaysItsStageEffectThenBothEffects) {
  // The distant enemy is added first on purpose: the targets come back with the nearest first.
  const auto far = AddEnemy({4, 5});
  const auto near = AddEnemy({5, 7});
  const auto member = AddMember(Attribute::Heart, 400);
  member->CutinAssetBundleId = 11;
  member->VoiceAssetBundleId = 12;
  const auto skill =
      MakeSkill<CharacterActiveSkillInformation>(ActiveSkillEffectType::AttackByPower, 1.0f, Whom::Enemies);
  skill->AttackRange = Range(AttackRangeType::Whole);
  // The combo count is the index, so a count of 2 gives the factor 1.5.
  skill->mainComboEnhancingValue = {0, 0, 1.5f, 2, 2, 2, 2, 2};
  skill->SubEffectType = ActiveSkillEffectType::AttackByPercentage;
  // The first value limits the sub effect to one target, the nearest.
  skill->subSkillEffectValue = Values(1, 0.5f);
  // Three hits are needed: two from the main effect and one from the sub effect.
  ScriptPlainHits(3);

  const auto fired = SkillActionsFactory(TestBattle().Random, player, field).CreateMemberActiveSkill(skill, member, 2);

  ASSERT_EQ(NamesOf(fired->Actions), (Names{"SkillStageEffect", "SkillAttackByPower", "SkillAttackByPercentage"}));
  const auto& stage = As<SkillStageEffect>(fired->Actions[0]);
  EXPECT_EQ(stage.Type, SkillStageEffect::SkillType::MemberActiveSkill);
  EXPECT_EQ(std::pair(stage.CutinAssetBundleId, stage.VoiceAssetBundleId), std::pair(11, 12));
  EXPECT_EQ(stage.Targets, (CharacterList{near, far}));
  EXPECT_EQ(As<SkillAttackByPower>(fired->Actions[1]).GetDamage(far)->AttckerType,
            DamageInformation::CharacterType::Member);
  // Half of the member's 400 less 20 is 180, and * 1.5 gives 270, so 730 remain. The sub effect
  // then halves the near enemy alone, to 365.
  EXPECT_EQ(far->Hitpoint.Value, 730);
  EXPECT_EQ(near->Hitpoint.Value, 365);
  // The member has no cell on the field; its skill is measured from the player's.
  EXPECT_EQ(fired->RangeData->Position, player->Position);
  EXPECT_EQ(fired->SkillComboCount, 2);
}

TEST_F(SkillBuilding, TargetsAreFoundFromTheFiringCellAndThroughBarricades) {
  // It covers (1,1) to (2,2). Square2 around (4,4) begins at (2,2), so a single cell in range is
  // enough to be hit.
  const auto large = AddEnemy({1, 1}, 2);
  const auto small = AddEnemy({4, 5});
  const auto npc = AddNpc({5, 5});
  AddBarricade({3, 3});
  const auto trap = AddGimmick(Trap(GimmickEffectType::Sleep, 1), {4, 3});
  const GetSkillTargetsService targets(field);
  const AttackRange range = Range(AttackRangeType::Square2_1x1);

  // The range is laid around the cell passed in, not the user's own, so the player at (4,8) is out
  // of reach. A target type of 0 selects nobody.
  const std::pair<int, CharacterList> cases[] = {{Whom::Enemies, {small, large}},
                                                 {Whom::Allies, {npc}},
                                                 {Whom::Anyone, {small, npc, large}},
                                                 {Whom::Player, {}},
                                                 {0, {}}};
  for (const auto& c : cases)
    EXPECT_EQ(targets.GetCharacters(player, {4, 4}, range, c.first, false), c.second) << c.first;
  EXPECT_EQ(targets.GetGimmicks(player, {4, 4}, range, 0, false), GimmickList{trap});
  // The same trap is a target for the player but not for an enemy.
  EXPECT_TRUE(targets.GetGimmicks(small, {4, 4}, range, 0, false).empty());
}

TEST_F(SkillBuilding, UsableChargeSkillsComeWithTheirOwnersIds) {
  AddEnemy({1, 1});
  const auto skill =
      MakeSkill<CharacterChargeSkillInformation>(ActiveSkillEffectType::AttackByPower, 1.0f, Whom::Enemies);
  skill->AttackRange = Range(AttackRangeType::Cross1_1x1);
  AddMember(Attribute::Heart);
  AddMember(Attribute::Heart)->ChargeSkills = {skill};
  GetUsableMemberChargeSkillService usable(field, false);

  EXPECT_EQ(usable.Get(player, {1, 2}, team->GetAll(), 3, Attribute::Heart), std::vector{skill});
  // The list describes the latest Get alone: it must be read after that call, and a search without
  // a result empties it.
  EXPECT_EQ(usable.GetUserCharacterIdList(), std::vector{102});
  // From (2,2) the enemy is on the diagonal, which a cross doesn't cover.
  EXPECT_TRUE(usable.Get(player, {2, 2}, team->GetAll(), 3, Attribute::Heart).empty());
  EXPECT_TRUE(usable.GetUserCharacterIdList().empty());
}

// Stores a timing row and an effect row under one id, so that the factory can follow timingId from
// the second to the first. An id should be used once per test.
std::shared_ptr<InGameSkillStageEffectData> PatternStep(int id, const std::string& timing) {
  MasterSkillEffectTimeDto time;
  time.id = id;
  time.timing = timing;
  MasterSkillEffectTimeRepository::GetInstance()->Add(time);
  MasterSkillEffectDto step;
  step.id = step.timingId = id;
  MasterSkillEffectRepository::GetInstance()->Add(step);
  return InGameSkillStageEffectFactory().Create(id);
}

// The table has 17 rows of 13, x from -6 to 6 and y from -8 to 8. The index is (y + 8) * 13 + x +
// 6, so (0, 0) is 8 * 13 + 6 = 110 and (6, 8) is the last, 220.
TEST(StageEffectTimings, AreReadRowByRowAroundTheFiringCell) {
  SkillEffectTimingData timing;
  for (int index = 0; index < 221; ++index) timing.array->push_back(static_cast<float>(index));

  const auto step = PatternStep(1, ToJson(timing));

  EXPECT_EQ(step->GetTiming(-5, -8), 1.0f);
  EXPECT_EQ(step->GetTiming(0, 0), 110.0f);
  EXPECT_EQ(step->GetTiming(6, 8), 220.0f);
}

// A table of the wrong length, a null one or broken JSON still yields a step, which reports 0 for
// the firing cell. The ids count up from 1, so the 4 in the message is the row whose JSON breaks
// off.
TEST(StageEffectTimings, AreZeroWhenTheTableWasRejected) {
  ExpectLoggedError("array:2/221");
  ExpectLoggedError("array is null");
  ExpectLoggedError("Unreadable SkillEffectTime:4");
  int id = 0;
  for (const char* timing : {R"({"array":[1,2]})", R"({"array":null})", "", "{"}) {
    EXPECT_EQ(PatternStep(++id, timing)->GetTiming(0, 0), 0.0f) << timing;
  }
}

}  // namespace
}  // namespace Vantle
