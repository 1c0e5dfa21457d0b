/*
 * Checks how the planners turn an enemy's or NPC's pattern, skill and ailments into a list of
 * records for one turn. Planning is also doing: while the records are made, the actor moves,
 * damage lands and the fallen leave the field, so the tests compare both the list and the state
 * after it. A full plan opens with a status count-down and closes with a status release unless the
 * actor dies first. Random draws are scripted where a result depends on them.
 */
#include "battle/rules/actions/actor_planner.h"
#include "battle/rules/actions/enemy_select_use_skill_service.h"
#include "battle/rules/actions/movement_geometry.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/rules/support/arena.h"

namespace Vantle {
namespace {

class ActorTurn : public Arena {
 protected:
  using Pattern = EnemyActionPatternType;

  // Plans and carries out one turn. The pattern and walk count are set before Create(), which
  // reads them from the actor; with the default count of 0 the actor does not walk.
  std::shared_ptr<ActorActions> Play(const CharacterPtr& actor, Pattern pattern, int walkCount = 0) {
    actor->ActionPattern = pattern;
    actor->WalkCount = walkCount;
    if (actor->IsEnemy()) return EnemyCharacterActionsFactory(TestBattle().Random, player, field).Create(actor);
    return NonPlayerCharacterActionsFactory(TestBattle().Random, player, field).Create(actor);
  }

  // A skill that reaches the one cell in front. Priority is its level in the rotation and rate its
  // weight among skills of the same level. Each call makes a new object, so tests can tell skills
  // apart by pointer.
  static std::shared_ptr<EnemyCharacterSkillInformation> Bite(int whom = Whom::Player, int priority = 1,
                                                              int rate = 100) {
    auto skill = MakeSkill<EnemyCharacterSkillInformation>(ActiveSkillEffectType::AttackByPower, 1.0f, whom);
    skill->AttackRangeType = AttackRangeType::Front1_1x1;
    skill->PriorityNumber = priority;
    skill->SkillRate = rate;
    return skill;
  }
};

// Come follows the longer distance and Aim the shorter, with Y growing downwards: {1, 3} comes
// Down and aims Right. Equal distances come along X, so {2, -2} comes Right and aims Up. On a
// straight line there is nothing to aim at; there the last function gives the come direction
// turned a quarter clockwise, Right to Down, and off the line None.
TEST(MovementGeometryRules, ChooseADirectionByTheLongerAndTheShorterDistance) {
  using namespace MovementGeometry;
  using enum FieldDirection;
  const struct {
    PuzzleBoardPoint Offset;
    std::vector<FieldDirection> ComeAwayAimAwayAimSide;
  } cases[] = {
      {{2, -2}, {Right, Left, Up, Down, None}}, {{1, 3}, {Down, Up, Right, Left, None}},
      {{-3, 0}, {Left, Right, None, None, Up}}, {{3, 0}, {Right, Left, None, None, Down}},
      {{0, -2}, {Up, Down, None, None, Right}}, {{0, 2}, {Down, Up, None, None, Left}},
      {{0, 0}, {None, None, None, None, None}},
  };
  const PuzzleBoardPoint origin;
  for (const auto& c : cases) {
    EXPECT_EQ((std::vector{GetComeDirection(origin, c.Offset), GetAwayDirection(origin, c.Offset),
                           GetAimDirection(origin, c.Offset), GetAwayAimDirection(origin, c.Offset),
                           GetLevorotationDirection(origin, c.Offset)}),
              c.ComeAwayAimAwayAimSide)
        << c.Offset.X << "," << c.Offset.Y;
  }
}

// The paths fit a player at {4, 8}. A path begins with the starting cell, so 3 steps make at most
// four cells. Come from {2, 4} goes down while the rows are farther, and at {2, 6}, where both
// distances are 2, turns along X to {3, 6}. Aim stops once it is in column 4; ComeAim and AwayAim
// then go on along it. A walk also ends early beside the player, as at {4, 7}, or where a large
// enemy finds no more room.
TEST_F(ActorTurn, EachPatternWalksInItsOwnManner) {
  const struct {
    Pattern Manner;
    int Side;
    Cells Path;
  } cases[] = {
      {Pattern::Come, 1, {{2, 4}, {2, 5}, {2, 6}, {3, 6}}},
      {Pattern::Come, 1, {{4, 6}, {4, 7}}},
      {Pattern::Come, 2, {{1, 7}, {2, 7}}},
      {Pattern::ComeAim, 1, {{2, 4}, {3, 4}, {4, 4}, {4, 5}}},
      {Pattern::Aim, 1, {{2, 4}, {3, 4}, {4, 4}}},
      {Pattern::Away, 1, {{3, 2}, {3, 1}, {2, 1}, {1, 1}}},
      {Pattern::Away, 2, {{5, 7}, {6, 7}}},
      {Pattern::AwayAim, 1, {{3, 4}, {4, 4}, {4, 3}, {4, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Manner));
    const auto enemy = AddEnemy(c.Path.front(), c.Side);
    const auto plan = Play(enemy, c.Manner, 3);
    ASSERT_EQ(NamesOf(plan->Actions), (Names{"EnemyCharacterStatusCountDown", "EnemyCharacterMove",
                                             "EnemyCharacterTurnAround", "EnemyCharacterStatusRelease"}));
    EXPECT_EQ(As<EnemyCharacterMove>(plan->Actions[1]).Path, c.Path);
    EXPECT_EQ(enemy->Position, c.Path.back());
    // The next case would otherwise find this enemy in its way.
    field->RemoveEnemyCharacter(enemy);
  }

  // Wait ignores the walk count and merely turns to the player; Follow does not even turn, which
  // leaves two records.
  const auto enemy = AddEnemy({1, 8});
  EXPECT_EQ(As<EnemyCharacterTurnAround>(Play(enemy, Pattern::Wait, 3)->Actions.at(1)).Direction,
            FieldDirection::Right);
  EXPECT_EQ(Play(enemy, Pattern::Follow, 3)->Actions.size(), 2u);
}

TEST_F(ActorTurn, AStepAndAPatternPlanCanEachBeMadeAlone) {
  EnemyCharacterActionsFactory planner(TestBattle().Random, player, field);
  const auto enemy = AddEnemy({2, 4});
  // A single step needs no walk count and takes effect at once, so the enemy has to be put back
  // before the whole walk is planned from the same cell.
  const auto step = planner.ComeMove(enemy);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Path, (Cells{{2, 4}, {2, 5}}));
  EXPECT_EQ(enemy->Position, PuzzleBoardPoint(2, 5));

  // A pattern's list holds its own records only: no count-down, no ticks.
  enemy->SetPosition(PuzzleBoardPoint(2, 4));
  enemy->WalkCount = 3;
  const ActorActionList plan = planner.CreateComeActions(enemy);
  ASSERT_EQ(NamesOf(plan), (Names{"EnemyCharacterMove", "EnemyCharacterTurnAround"}));
  EXPECT_EQ(As<EnemyCharacterMove>(plan[0]).Path, (Cells{{2, 4}, {2, 5}, {2, 6}, {3, 6}}));
  EXPECT_EQ(CharacterActionsFactory::GetLastAction(plan), plan.back());
  // An empty list has no last record, and the answer is null.
  EXPECT_EQ(CharacterActionsFactory::GetLastAction({}), nullptr);
}

// The way down is closed, so the enemy looks for a side cell with a free cell below it. {3, 4}
// comes first; once {3, 5} is closed too, it takes {5, 4}.
TEST_F(ActorTurn, ABlockedEnemyStepsToTheSideFromWhichItCanGoOn) {
  const auto enemy = AddEnemy({4, 4});
  AddBarricade({4, 5});
  Play(enemy, Pattern::Come, 1);
  EXPECT_EQ(enemy->Position, PuzzleBoardPoint(3, 4));

  enemy->SetPosition(PuzzleBoardPoint(4, 4));
  AddBarricade({3, 5});
  Play(enemy, Pattern::Come, 1);
  EXPECT_EQ(enemy->Position, PuzzleBoardPoint(5, 4));
}

// The walk is cut short by reach, not by the count: of 5 steps, two bring the enemy to {2, 4},
// from where the cell in front is the NPC's. The use of the skill carries the direction, so no
// turn-around is recorded. The one plain hit takes all 80 hit points, and the NPC is listed on the
// record and on the plan and leaves the field.
TEST_F(ActorTurn, TheWalkEndsWhereTheSkillReachesEvenUnderParalysis) {
  const auto npc = AddNpc({1, 4});
  npc->Hitpoint.Value = 80;
  const auto enemy = AddEnemy({4, 4});
  enemy->AttackTargetTypeId = Whom::Npcs;
  enemy->SetUseSkill(Bite(Whom::Allies));
  Afflict(enemy, StatusAilmentEffectType::Paralysis);
  ScriptPlainHits(1);

  const auto plan = Play(enemy, Pattern::Come, 5);

  ASSERT_EQ(NamesOf(plan->Actions), (Names{"EnemyCharacterStatusCountDown", "EnemyCharacterMove",
                                           "EnemyCharacterUseSkill", "EnemyCharacterStatusRelease"}));
  EXPECT_EQ(As<EnemyCharacterUseSkill>(plan->Actions[2]).Direction, FieldDirection::Left);
  EXPECT_EQ(plan->Actions[2]->DeadTargets, CharacterList{npc});
  EXPECT_EQ(plan->DeadTargets, CharacterList{npc});
  EXPECT_TRUE(field->NonPlayerCharacters.empty());
}

// A trap closes the current move record, and the walk goes on in a new one. The poison trap lets
// it continue, but sleep ends it after two of 5 steps, and the poison still ticks in the same
// turn.
TEST_F(ActorTurn, ATrapSplitsTheWalkAndSleepEndsIt) {
  const auto enemy = AddEnemy({4, 1});
  AddGimmick(Trap(GimmickEffectType::Poison, 100.0f), {4, 2});
  AddGimmick(Trap(GimmickEffectType::Sleep, 100.0f), {4, 3});

  EXPECT_EQ(NamesOf(Play(enemy, Pattern::Come, 5)->Actions),
            (Names{"EnemyCharacterStatusCountDown", "EnemyCharacterMove", "EnemyCharacterLaunchFloorGimmick",
                   "EnemyCharacterMove", "EnemyCharacterLaunchFloorGimmick", "EnemyCharacterPoison",
                   "EnemyCharacterStatusRelease"}));
  // The enemy still stands on the sleep trap. With the traps gone, only the sleep it already has
  // can hold it, and that wears off by the end of this turn.
  field->FloorGimmicks.clear();
  EXPECT_EQ(NamesOf(Play(enemy, Pattern::Come, 5)->Actions),
            (Names{"EnemyCharacterStatusCountDown", "EnemyCharacterSleep", "EnemyCharacterPoison",
                   "EnemyCharacterStatusRelease"}));
  EXPECT_FALSE(enemy->HasStatusAilment(StatusAilmentEffectType::Sleep));
}

// Both traps lie under the actor and go off before it walks, each strong enough to fell it. An
// enemy stops at the first, while an NPC takes both. Either way the plan ends there, without a
// status release.
TEST_F(ActorTurn, AFallenEnemySetsOffNoFurtherTrapButAnNpcDoes) {
  for (const auto& actor : {AddEnemy({1, 1}), AddNpc({7, 1})}) {
    AddGimmick(Trap(GimmickEffectType::AttackByPercentage, 1.0f), actor->Position);
    AddGimmick(Trap(GimmickEffectType::AttackByPercentage, 1.0f), actor->Position);
    const auto plan = Play(actor, Pattern::Come, 1);
    ASSERT_EQ(plan->Actions.size(), 2u);
    EXPECT_EQ(As<ActorLaunchFloorGimmick>(plan->Actions[1]).GimmickActions.size(), actor->IsEnemy() ? 1u : 2u);
  }
}

TEST_F(ActorTurn, WhoeverDiesOfItsOwnDamageIsListedOnItsLastRecordOnly) {
  const auto recoil = Bite();
  recoil->MainEffectType = ActiveSkillEffectType::ReactionDamage;
  // Nobody is within reach of the corners, so the recoil has to be usable without a target.
  recoil->IgnoreTarget = true;
  for (const bool byRecoil : {false, true}) {
    for (const auto& actor : {AddEnemy({1, 1}), AddNpc({7, 1})}) {
      actor->Hitpoint.Value = 1;
      Afflict(actor, StatusAilmentEffectType::Burn);
      if (byRecoil) actor->SetUseSkill(recoil);

      // With 1 hit point, the recoil kills during the skill and the plan ends on that record;
      // without it the burn kills, and the death is listed on the status release that follows.
      // Listing it on two records would report one death twice.
      const auto plan = Play(actor, Pattern::Wait);

      const auto& last = plan->Actions.back();
      EXPECT_TRUE(last->ClassName().ends_with(byRecoil ? "UseSkill" : "StatusRelease"));
      for (const auto& record : plan->Actions)
        EXPECT_EQ(record->DeadTargets, record == last ? CharacterList{actor} : CharacterList());
    }
  }
}

TEST_F(ActorTurn, PoisonDrivesABossToItsEmergencySkills) {
  const auto boss = AddEnemy({1, 1});
  boss->Boss = true;
  boss->Hitpoint.Value = 320;
  // Had the rotation simply gone on from level 1, the emergency skill of level 2 would be next.
  // The first one is expected, so turning uncontrollable starts the rotation afresh.
  boss->CurrentSkillPriority = 1;
  boss->EmergencyEnemySkillInformations = {Bite(Whom::Player, 1), Bite(Whom::Player, 2)};
  Afflict(boss, StatusAilmentEffectType::Poison);
  // Fixes the spread of the poison's damage, so that the tick is exactly 29 and leaves 291 of 320.
  TestBattle().Random.Script({Draws::LowSpread});

  const auto plan = Play(boss, Pattern::Follow);

  const auto& tick = As<EnemyCharacterPoison>(plan->Actions.at(1));
  EXPECT_EQ(tick.Damage->Value, 29);
  EXPECT_TRUE(tick.Damage->Uncontrollable);
  EXPECT_EQ(tick.StartUncontrollableEnemies, CharacterList{boss});
  EXPECT_EQ(boss->CurrentEnemySkillInformation, boss->EmergencyEnemySkillInformations[0]);
}

// The recoil comes first and makes the boss uncontrollable, which replaces its current skill while
// the old one is still running. The sleep of the old skill must follow all the same, so the
// planner cannot read the current skill anew between the two effects.
TEST_F(ActorTurn, ABossFinishesTheSkillThatTurnedItUncontrollable) {
  const auto boss = AddEnemy({4, 7});
  boss->Boss = true;
  boss->EmergencyEnemySkillInformations = {Bite()};
  boss->SetUseSkill(Bite());
  // SetUseSkill() made this Bite the current skill, so its effects are changed through the boss.
  boss->CurrentEnemySkillInformation->MainEffectType = ActiveSkillEffectType::ReactionDamage;
  boss->CurrentEnemySkillInformation->mainSkillEffectValue = Values(0, 0.75f);
  boss->CurrentEnemySkillInformation->SubEffectType = ActiveSkillEffectType::Sleep;
  boss->CurrentEnemySkillInformation->subSkillEffectValue = Values(0, 100);

  const auto plan = Play(boss, Pattern::Wait);

  EXPECT_EQ(NamesOf(As<EnemyCharacterUseSkill>(plan->Actions.at(1)).SkillActions->Actions),
            (Names{"SkillStageEffect", "SkillReactionDamage", "SkillSleep"}));
  EXPECT_EQ(boss->CurrentEnemySkillInformation, boss->EmergencyEnemySkillInformations[0]);
}

// The enemy beside the NPC has no hit points and is passed over. The other two are both 3 cells
// away, and the tie goes to {7, 4}, which was added first: the NPC steps to {5, 4}.
TEST_F(ActorTurn, AnNpcSeeksTheNearestLivingEnemyUnlessItFollowsThePlayer) {
  ExpectLoggedError("NPC found a target enemy");
  const auto npc = AddNpc({4, 4});
  npc->AttackTargetTypeId = Whom::Enemies;
  AddEnemy({4, 3})->Hitpoint.Value = 0;
  AddEnemy({7, 4});
  AddEnemy({1, 4});

  EXPECT_EQ(NamesOf(Play(npc, Pattern::Come, 1)->Actions),
            (Names{"NonPlayerCharacterStatusCountDown", "NonPlayerCharacterMove", "NonPlayerCharacterTurnAround",
                   "NonPlayerCharacterStatusRelease"}));
  EXPECT_EQ(npc->Position, PuzzleBoardPoint(5, 4));

  // While it follows the player, an NPC neither walks nor turns on its own turn.
  npc->IsTracking = true;
  EXPECT_EQ(Play(npc, Pattern::Come, 1)->Actions.size(), 2u);

  // An NPC has no targets of this kind to choose from, so the planner logs the error and falls
  // back on the player.
  ExpectLoggedError("Not Found AttackTargetTypeId:2");
  npc->AttackTargetTypeId = Whom::Npcs;
  EXPECT_EQ(NonPlayerCharacterActionsFactory(TestBattle().Random, player, field).GetTargetCharacter(npc), player);
}

// A normal attack needs no skill and is not bound to one direction: the player below and the NPC
// to the left are both struck. Each takes a scripted hit of 80, which is all the NPC has.
TEST_F(ActorTurn, ANormalAttackStrikesTheAlliesInRange) {
  ExpectLoggedError("の攻撃 -> プレイヤー");
  ExpectLoggedError("の攻撃 -> NPC");
  const auto enemy = AddEnemy({4, 7});
  AddNpc({3, 7})->Hitpoint.Value = 80;
  ScriptPlainHits(2);

  const auto attack = CharacterActionsFactory(TestBattle().Random, player, field).Attack(enemy);

  EXPECT_EQ(attack->GetDamage(player)->Value, 80);
  EXPECT_EQ(attack->GetDamage(player)->AttckerType, DamageInformation::CharacterType::Enemy);
  EXPECT_TRUE(field->NonPlayerCharacters.empty());
}

TEST_F(ActorTurn, SkillsRotateByLevelAndAreDrawnByWeightWithinOne) {
  const auto enemy = AddEnemy({1, 1});
  auto& skills = enemy->EnemySkillInformations;
  skills = {Bite(Whom::Player, 1, 30), Bite(Whom::Player, 1, 70), Bite(Whom::Player, 2, 0), Bite(Whom::Player, 5)};
  // Levels run 1, 2, 5 and round again, passing over missing numbers. Two draws serve the two
  // visits to level 1: 29 falls under the first weight of 30, and 30 goes to the second skill. The
  // skill of level 2 is alone there and is taken in spite of its rate of 0.
  TestBattle().Random.Script({29, 30});
  for (const int expected : {0, 2, 3, 1, 2, 3}) {
    EnemySelectUseSkillService(TestBattle().Random).Select(enemy);
    EXPECT_EQ(enemy->CurrentEnemySkillInformation, skills[expected]);
  }

  ExpectLoggedError("Can't Lot Enemy Skill1/0");
  // With no weight left in level 1 nothing can be drawn. The error is logged, and the enemy keeps
  // the skill it had from level 5.
  skills[0]->SkillRate = skills[1]->SkillRate = 0;
  EnemySelectUseSkillService(TestBattle().Random).Select(enemy);
  EXPECT_EQ(enemy->CurrentEnemySkillInformation, skills[3]);
}

}  // namespace
}  // namespace Vantle
