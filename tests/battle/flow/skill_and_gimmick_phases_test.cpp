/*
 * Tests the services for active skills and gimmicks one call at a time, without playing whole
 * turns. The fixture builds a fixed battle in the shared test session, and each test then
 * overwrites the gauges, skills or gimmicks it needs before it calls a service. What is checked is
 * the returned payload together with the field, the gauges and the wave number that the call
 * leaves behind.
 */
#include <gtest/gtest.h>

#include "base/require.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "domain/equipment/equipment_information.h"

namespace Vantle {
namespace {

// Two waves, the first with two enemies and two turrets. Nobody evades unless a draw is 0.
class SkillAndGimmickPhases : public testing::Test {
 protected:
  SkillAndGimmickPhases() {
    // Seeded before the battle is built, so that its draws repeat from run to run.
    MathUtil::Seed(1);
    sortie.Wave({4, 8})
        .Enemy(Sortie::Brawler, {4, 4})
        .Enemy(Sortie::Brawler, {1, 1})
        .Gimmick(Sortie::Turret, {7, 1})
        .Gimmick(Sortie::Turret, {7, 3});
    // With a second wave to come, clearing the first gives Advance and not Compete.
    sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {2, 2});
    sortie.Start();
  }

  // Takes all hit points of the nearest enemy.
  template <class Skill>
  static std::shared_ptr<Skill> Deathblow() {
    // A new skill for each call, so a test can change its effect without touching another's.
    auto skill = std::make_shared<Skill>();
    skill->MainEffectType = ActiveSkillEffectType::AttackByPercentage;
    skill->mainSkillEffectValue = {{1, 1.0f}, {2, 1.0f}};
    skill->AttackTargetTypeId = 1;
    skill->AttackRange = AttackRange(AttackRangeType::Whole, {});
    return skill;
  }

  Sortie sortie;
};

TEST_F(SkillAndGimmickPhases, AFullGaugeFiresTheSkillAndMayClearTheWave) {
  const CurrentBattle battle(TestSession().Battle);
  battle.Player->ActiveSkill = Deathblow<PlayerActiveSkillInformation>();
  // The gauge needs 100 and holds 99, so Use returns null and both enemies stay.
  battle.Player->ActiveSkillPower = ActiveSkillPower(100, 99);
  EXPECT_EQ(UsePlayerActiveSkillService(TestSession()).Use(1), nullptr);
  EXPECT_EQ(battle.Field->Enemies.size(), 2u);

  // The missing point fills the gauge. The skill takes one of the two enemies, so the wave goes on
  // with None, and the gauge drops to 0.
  battle.Player->ActiveSkillPower.AddValue(1);
  EXPECT_EQ(UsePlayerActiveSkillService(TestSession()).Use(1)->Status, WaveAdvanceStatus::None);
  EXPECT_EQ(battle.Field->Enemies.size(), 1u);
  EXPECT_EQ(battle.Player->ActiveSkillPower.Value, 0);

  const MemberPtr member = battle.Team->Members.front();
  // The same blow from a member takes the last enemy, which moves the battle on to wave 2.
  member->ActiveSkill = Deathblow<CharacterActiveSkillInformation>();
  member->ActiveSkillPower = ActiveSkillPower(10, 10);
  // The second argument is the combo count, which the payload hands back.
  const auto payload = UseMemberActiveSkillService(TestSession()).Use(member->UserCharacterId, 2);
  EXPECT_EQ(payload->Status, WaveAdvanceStatus::Advance);
  EXPECT_EQ(payload->MemberCharacter, member);
  EXPECT_EQ(payload->SkillComboCount, 2);
  EXPECT_EQ(battle.Status->WaveNumber(), 2);
}

TEST_F(SkillAndGimmickPhases, AnEquipmentSkillsRecoilCanLoseTheBattle) {
  const CurrentBattle battle(TestSession().Battle);
  // A gauge that needs 0 and holds 0 must not count as full, or a player without equipment would
  // fire a skill.
  battle.Player->EquipmentSkillPower = ActiveSkillPower(0, 0);
  EXPECT_EQ(UseEquipmentActiveSkillService(TestSession()).Use(1), nullptr);

  battle.Player->Equipment = std::make_shared<EquipmentInformation>();
  battle.Player->Equipment->ActiveSkill = Deathblow<PlayerActiveSkillInformation>();
  // Turns the blow into recoil on its user. The amounts stay at 1.0, enough to take all the
  // player's hit points.
  battle.Player->Equipment->ActiveSkill->MainEffectType = ActiveSkillEffectType::ReactionDamage;
  battle.Player->EquipmentSkillPower = ActiveSkillPower(5, 5);

  EXPECT_EQ(UseEquipmentActiveSkillService(TestSession()).Use(1)->Status, WaveAdvanceStatus::Failed);
  EXPECT_EQ(battle.Player->EquipmentSkillPower.Value, 0);
  // Unlike a fallen enemy, the defeated player stays on the field.
  EXPECT_EQ(battle.Field->Characters.front(), battle.Player);
}

TEST_F(SkillAndGimmickPhases, AMissingMemberOrSkillThrowsAndKeepsTheGauge) {
  const MemberPtr member = CurrentBattle(TestSession().Battle).Team->Members.front();
  member->ActiveSkill = nullptr;
  member->ActiveSkillPower = ActiveSkillPower(10, 10);

  // No member has the id -1. The next call finds the member but no skill, and the gauge still
  // holds 10 afterwards, so it may be emptied only once the skill is known.
  EXPECT_THROW(UseMemberActiveSkillService(TestSession()).Use(-1, 1), InvariantError);
  EXPECT_THROW(UseMemberActiveSkillService(TestSession()).Use(member->UserCharacterId, 1), InvariantError);
  EXPECT_EQ(member->ActiveSkillPower.Value, 10);
}

TEST_F(SkillAndGimmickPhases, ThoseWhomOneGimmickKillsAreGoneBeforeTheNextLaunches) {
  const CurrentBattle battle(TestSession().Battle);
  // A list of its own, which still holds the turrets after the field has dropped them.
  const GimmickList turrets = battle.Field->GetAllGimmick();
  for (const GimmickPtr& turret : turrets) {
    turret->BootSpan = 1;
    // Being one-time, both turrets are gone from the field after this single act.
    turret->OneTimeFlag = turret->ThroughBlockFlag = true;
    // The enemy at {4, 4} is within three cells of both turrets, at {7, 1} and {7, 3}, while the
    // one at {1, 1} is six columns away from either. So both could hit the first enemy, and
    // neither the second.
    turret->AttackRangeType = AttackRangeType::Square3_1x1;
    turret->AttackTargetTypeId = 1;
    turret->EffectType = GimmickEffectType::AttackByPercentage;
    turret->mainSkillEffectValue = {{1, -1.0f}, {2, 1.0f}};
  }
  // Kept before the act, because the dead enemy is then no longer in the field's list.
  const CharacterPtr inRange = battle.Field->Enemies.front();

  const auto payload = GimmickActService(TestSession()).Act(false);

  EXPECT_EQ(payload->Status, WaveAdvanceStatus::None);
  // The second turret still counts as having acted, though it found nobody left to hit.
  ASSERT_EQ(payload->ActionOrder, turrets);
  EXPECT_EQ(payload->GetGimmickActions(turrets[0])->DamagedTargets, CharacterList{inRange});
  EXPECT_TRUE(payload->GetGimmickActions(turrets[1])->DamagedTargets.empty());
  EXPECT_TRUE(battle.Field->GetAllGimmick().empty());
}

}  // namespace
}  // namespace Vantle
