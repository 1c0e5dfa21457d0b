/*
 * Walks a player over hand-built routes and checks the plan that comes out: an ordered list of
 * action records, together with the changes made to hitpoints, items and gimmicks. Moving and
 * attacking happen block by block during the walk, while charge skills, cooperation attacks and
 * status effects are phases that a test calls on the plan itself. Outcomes that hang on chance are
 * scripted, so the expected figures depend on the order and number of draws. A plan changes the
 * player, field and team held by the fixture, and a second walk in one test starts from what the
 * first left behind.
 */
#include <cmath>

#include "battle/rules/actions/player_attack_records.h"
#include "battle/rules/actions/player_character_actions.h"
#include "battle/rules/actions/player_route_records.h"
#include "battle/rules/actions/player_status_records.h"
#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/rules/support/arena.h"

namespace Vantle {
namespace {

// Walk and Pace hand back the plan itself, so a test can read its records or run a further phase
// on it. The expected figures rest on a player who starts at (4, 8) with 1000 hitpoints unless the
// test sets others.
class PlayerPlan : public Arena {
 protected:
  // Walks from the player's cell over Heart blocks, as the turn service does.
  PlayerCharacterActions Walk(const Cells& steps, bool useCBall = false) {
    // The route opens with a block of no attribute on the player's own cell. Its pass through the
    // loop lets a trap there go off and a neighbour be attacked before the first step, without a
    // move being recorded.
    BlockList route{std::make_shared<PuzzleBlock>(1, Attribute::None, player->Position.X, player->Position.Y)};
    for (const PuzzleBoardPoint& cell : steps)
      route.push_back(std::make_shared<PuzzleBlock>(1, Attribute::Heart, cell.X, cell.Y));
    // The status is fetched here, so a test that wants a fresh InGameStatus has to set it before
    // it walks.
    PlayerCharacterActions plan(TestBattle().Random, player, route, field, team, useCBall,
                                InGameStatusRepository(TestBattle()).Status());
    // Move comes first because the gimmick, the item and the attack belong to the cell just
    // entered. The attribute given to Attack decides which members assist.
    for (const BlockPtr& block : route) {
      plan.Move();
      plan.LaunchFloorGimmick();
      plan.LaunchFieldItem();
      plan.Attack(block->Attribute);
    }
    return plan;
  }

  // To and fro at the bottom of the board.
  PlayerCharacterActions Pace(int stepCount, bool useCBall = false) {
    Cells steps;
    // Parity yields (4, 9), (4, 8), (4, 9) and so on. The step count can grow while the player
    // stays far from an enemy at (1, 1), so only the later phases hurt it.
    for (int step = 0; step < stepCount; ++step) steps.emplace_back(4, 9 - step % 2);
    return Walk(steps, useCBall);
  }

  template <class Skill>
  static std::shared_ptr<Skill> ChargeAttack(AttackRangeType range) {
    auto skill = MakeSkill<Skill>(ActiveSkillEffectType::AttackByPower, 2.0f, Whom::Enemies);
    skill->AttackRange = Range(range);
    // A walk of one step is too short for this skill; two steps are enough.
    skill->BootCount = 2;
    return skill;
  }
};

TEST_F(PlayerPlan, StepsShareAMoveRecordUntilSomethingHappens) {
  InGameStatusRepository(TestBattle()).Set(std::make_shared<InGameStatus>());
  // Nine of ten hitpoints are left. A quarter of ten is 2.5, recorded as a recovery of 3, yet the
  // player ends at the maximum of 10 and not at 12.
  player->Hitpoint = Hitpoint(10, 9);
  // An item without effect neither splits the move record nor is used up; it is the one item still
  // on the field at the end.
  AddItem(FieldItemEffectType::None, 1.0f, {4, 7});
  AddItem(FieldItemEffectType::Recovery, 0.25f, {4, 5});
  AddItem(FieldItemEffectType::CBall, 12.7f, {4, 4});

  const auto plan = Walk({{4, 7}, {4, 6}, {4, 5}, {4, 4}});

  ASSERT_EQ(NamesOf(plan.Actions), (Names{"CharacterMove", "PlayerCharacterLaunchRecoveryItemByPercentage",
                                          "CharacterMove", "PlayerCharacterLaunchCBall"}));
  EXPECT_EQ(As<CharacterMove>(plan.Actions[0]).Path, (Cells{{4, 8}, {4, 7}, {4, 6}, {4, 5}}));
  EXPECT_EQ(As<RecoveryItemLaunch>(plan.Actions[1]).Recovery, 3);
  EXPECT_EQ(player->Hitpoint.Value, 10);
  // The fraction of 12.7 is dropped, not rounded.
  EXPECT_EQ(InGameStatusRepository(TestBattle()).Status()->CBallRemainingTime, 12.0f);
  EXPECT_EQ(field->Items.size(), 1u);
  // The block on the starting cell does not count, only the four steps.
  EXPECT_EQ(plan.ChargeCount, 4);
}

// A time that no int holds comes from a damaged row; it is refused rather than cast into a nonsense count.
TEST_F(PlayerPlan, RefusesACBallTimeBeyondAnInt) {
  // Both large values lie outside a 32-bit int. NaN compares false with any bound, so a check that
  // only asks "too small or too large" would let it through.
  for (const float strength : {std::nanf(""), 3e9f, -3e9f}) {
    SCOPED_TRACE(strength);
    InGameStatusRepository(TestBattle()).Set(std::make_shared<InGameStatus>());
    field->Items.clear();
    AddItem(FieldItemEffectType::CBall, strength, {4, 7});
    EXPECT_THROW(Walk({{4, 7}}), InvariantError);
  }
}

TEST_F(PlayerPlan, ARescuedNpcFollowsOneCellBehind) {
  // The NPC touches (4, 7) diagonally but is two rows from (4, 8), so the rescue follows the first
  // step. Later steps go into a record of another type, which carries two paths.
  const auto npc = AddNpc({5, 6});
  npc->TrackingFlag = true;

  const auto plan = Walk({{4, 7}, {3, 7}, {2, 7}});

  ASSERT_EQ(NamesOf(plan.Actions), (Names{"CharacterMove", "PlayerCharacterRescue", "PlayerCharacterMove"}));
  EXPECT_EQ(As<PlayerCharacterMove>(plan.Actions[2]).Path, (Cells{{4, 7}, {3, 7}, {2, 7}}));
  // Both paths have the same length: the NPC enters (4, 7) while the player goes on to (3, 7).
  EXPECT_EQ(As<PlayerCharacterMove>(plan.Actions[2]).NpcPath, (Cells{{5, 6}, {4, 7}, {3, 7}}));
  EXPECT_EQ(npc->Position, PuzzleBoardPoint(3, 7));
}

TEST_F(PlayerPlan, OnlyAOneTimeTrapIsSpent) {
  MasterGimmickDto trap = Trap(GimmickEffectType::AttackByPercentage, 0.5f);
  const auto lasting = AddGimmick(trap, {4, 8});
  // The flag is set after the first trap is in place, so only the trap on (4, 7) is spent when it
  // goes off.
  trap.oneTimeFlag = true;
  AddGimmick(trap, {4, 7});

  const auto plan = Walk({{4, 7}});

  EXPECT_EQ(NamesOf(plan.Actions),
            (Names{"CharacterLaunchFloorGimmick", "CharacterMove", "CharacterLaunchFloorGimmick"}));
  // Each trap takes half of what is left, 1000 to 500 to 250. Half of the maximum twice would
  // leave nothing.
  EXPECT_EQ(player->Hitpoint.Value, 250);
  // Hit twice, the player is still listed once.
  EXPECT_EQ(plan.DamagedTargets, CharacterList{player});
  EXPECT_EQ(field->FloorGimmicks, GimmickList{lasting});
}

TEST_F(PlayerPlan, ThePlayerAndTheMembersOfTheBlocksAttributeStrikeInOrder) {
  player->Attribute = Attribute::Spade;
  player->Critical = CriticalRaito(10.0f);
  const auto weak = AddEnemy({4, 6});
  weak->Attribute = Attribute::Heart;
  const auto evading = AddEnemy({5, 7});
  const auto member = AddMember(Attribute::Heart, 300);
  // Spade counts double against Heart, while Heart against Heart counts once. The member therefore
  // strikes the weak enemy with its sub-attribute and the other with its main one.
  member->SubAttribute = Attribute::Spade;
  AddMember(Attribute::Clubs);
  // The first draw settles the critical hit for the player's whole attack; then each target takes
  // a spread and an evasion draw. The member has no critical draw, which leaves four for its two
  // targets and nine in total.
  TestBattle().Random.Script({Draws::Yes, Draws::HighSpread, Draws::No, Draws::EvenSpread, Draws::Yes,  // The player.
                              Draws::LowSpread, Draws::No, Draws::EvenSpread, Draws::No});

  const auto plan = Walk({{4, 7}});

  const auto& attack = As<PlayerCharacterAttack>(plan.Actions.at(1));
  EXPECT_EQ(attack.GetDamage(weak)->Value, 266);  // 80 * 2 * 1.1 * 1.5 * 1.01
  EXPECT_TRUE(attack.GetDamage(weak)->Critical && attack.GetDamage(weak)->Weak);
  EXPECT_TRUE(attack.GetDamage(evading)->Miss);
  EXPECT_EQ(attack.GetDamage(evading)->Value, 0);
  // The block is Heart, so the Clubs member stays out.
  ASSERT_EQ(attack.MemberAttackResults.size(), 1u);
  const auto& assist = *attack.MemberAttackResults[0];
  EXPECT_EQ(assist.GetDamage(weak)->Value, 280);  // 130 * 2 * 1.1 * 0.98
  EXPECT_EQ(assist.GetDamage(weak)->AttackAttribute, Attribute::Spade);
  EXPECT_EQ(assist.GetDamage(evading)->Value, 286);
  EXPECT_EQ(assist.GetDamage(evading)->AttackAttribute, Attribute::Heart);
  // 1000 - 266 - 280 = 454.
  EXPECT_EQ(weak->Hitpoint.Value, 454);
  EXPECT_EQ(plan.PlayerAttackCount, 1);
  EXPECT_EQ(plan.AttackedMembers, MemberList{member});
  EXPECT_EQ(TestBattle().Random.DrawCount(), 9);
}

TEST_F(PlayerPlan, AFallenBossIsHitAgainButTurnsUncontrollableOnce) {
  const auto boss = AddEnemy({5, 7}, 2);
  boss->Boss = true;
  boss->Hitpoint = Hitpoint(100, 50);
  ScriptPlainHits(2);

  const auto plan = Walk({{4, 7}});

  // The boss is in reach from the starting cell and again after the step, so the attacks are
  // actions 0 and 2 with the move between them.
  const auto first = As<PlayerCharacterAttack>(plan.Actions.at(0)).GetDamage(boss);
  const auto second = As<PlayerCharacterAttack>(plan.Actions.at(2)).GetDamage(boss);
  // The first hit uses up the 50 hitpoints. The second still reports the boss as dead but must not
  // start the uncontrollable state again, and both lists below hold the boss once.
  EXPECT_TRUE(first->Dead && first->Uncontrollable);
  EXPECT_TRUE(second->Dead && !second->Uncontrollable);
  EXPECT_EQ(plan.DieTargets, CharacterList{boss});
  EXPECT_EQ(plan.StartUncontrollableEnemies, CharacterList{boss});
  EXPECT_EQ(field->Enemies, CharacterList{boss});
}

TEST_F(PlayerPlan, ABuildingBreaksOnceAndLeavesTheField) {
  player->CharacteristicType = CharacteristicType::Engineer;
  AddMember(Attribute::Heart);
  const auto building = AddGimmick(Building(2), {4, 6});

  const auto plan = Walk({{4, 7}});

  const auto& attack = As<PlayerCharacterAttack>(plan.Actions.at(1));
  EXPECT_EQ(attack.GetGimmickDamage(building)->Value, 2);
  EXPECT_TRUE(attack.GetGimmickDamage(building)->Dead);
  // The player's hit of 2 already broke the building. The member in the same attack still gets a
  // damage entry, but without Dead, so the break is reported a single time.
  EXPECT_FALSE(attack.MemberAttackResults.at(0)->GetGimmickDamage(building)->Dead);
  EXPECT_EQ(plan.DamagedTargetGimmicks, GimmickList{building});
  EXPECT_EQ(plan.PlayerAttackCount, 1);
  EXPECT_TRUE(field->BuildingGimmicks.empty());
}

TEST_F(PlayerPlan, MembersJoinTheChargeSkillByTheLastBlockOrByCBall) {
  const auto enemy = AddEnemy({1, 1});
  player->ChargeSkills = {ChargeAttack<PlayerChargeSkillInformation>(AttackRangeType::Whole)};
  for (const Attribute attribute : {Attribute::Clubs, Attribute::Heart}) {
    AddMember(attribute, 100)->ChargeSkills = {ChargeAttack<CharacterChargeSkillInformation>(AttackRangeType::Whole)};
  }
  // Makes a fresh plan per call and returns the ids of the members who joined; an empty list here
  // means that no charge skill was recorded.
  const auto joiners = [&](int steps, bool useCBall) {
    auto plan = Pace(steps, useCBall);
    plan.ChargeSkill();
    return plan.ChargeSkillActions.empty()
               ? std::vector<int>()
               : As<PlayerCharacterChargeSkill>(plan.ChargeSkillActions[0]).MemberCharacterIds;
  };
  // Five hits cover two strikers in the second call and three in the third. The first call strikes
  // nobody, as one step is below the BootCount of 2 even with C-Ball.
  ScriptPlainHits(5);

  EXPECT_EQ(joiners(1, true), std::vector<int>());
  EXPECT_EQ(joiners(2, false), std::vector{102});
  // The player's hit takes 160 and that of the Heart member 60; the last block of the walk is
  // Heart.
  EXPECT_EQ(enemy->Hitpoint.Value, 1000 - 160 - 60);
  EXPECT_EQ(joiners(2, true), (std::vector{101, 102}));
}

TEST_F(PlayerPlan, AChargeSkillMayFireUnrecordedOrBeRecordedUnfired) {
  const auto skill =
      MakeSkill<PlayerChargeSkillInformation>(ActiveSkillEffectType::ReactionDamage, 0.1f, Whom::Enemies);
  skill->AttackRange = Range(AttackRangeType::Whole);
  skill->IgnoreTarget = true;
  player->ChargeSkills = {skill};
  auto withoutTargets = Pace(1);
  withoutTargets.ChargeSkill();
  EXPECT_TRUE(withoutTargets.ChargeSkillActions.empty());
  // The reaction costs a tenth of 1000 although there was no target and no record was made.
  EXPECT_EQ(player->Hitpoint.Value, 900);

  skill->IgnoreTarget = false;
  AddGimmick(Building(1), {1, 1});
  auto withOnlyAGimmick = Pace(1);
  withOnlyAGimmick.ChargeSkill();
  // A building alone gets the skill recorded, but with no actions inside and at no cost to the
  // player.
  EXPECT_TRUE(As<PlayerCharacterChargeSkill>(withOnlyAGimmick.ChargeSkillActions.at(0)).Actions.empty());
  EXPECT_EQ(player->Hitpoint.Value, 900);

  skill->TargetCharacterOrGimmick = true;
  Pace(1).ChargeSkill();
  // Now the gimmick counts as a target and the skill fires. The cost is again 100, a tenth of the
  // maximum and not of the 900 left.
  EXPECT_EQ(player->Hitpoint.Value, 800);
}

TEST_F(PlayerPlan, TheCooperationAttackNeedsFifteenStepsAndAFullTeam) {
  const auto enemy = AddEnemy({1, 1});
  for (const int power : {142, 122, 82, 62}) AddMember(Attribute::None, power);
  const auto cooperates = [&](int steps) {
    auto plan = Pace(steps);
    plan.CooperationAttack();
    return !plan.CooperationAttackActions.empty();
  };

  EXPECT_FALSE(cooperates(15));
  // With four members in place, the support member is what completes the team; fifteen steps alone
  // were refused above.
  team->SupportMember = std::make_shared<InGameTeamMemberData>();
  EXPECT_FALSE(cooperates(14));
  TestBattle().Random.Script(
      {Draws::EvenSpread, Draws::EvenSpread, Draws::EvenSpread, Draws::EvenSpread, Draws::EvenSpread, Draws::No});
  EXPECT_TRUE(cooperates(15));
  // The five strikes add up to 224, and a fifth of that is 44.8. The fraction is kept until after
  // the multiplication, or the result would be 440.
  EXPECT_EQ(enemy->Hitpoint.Value,
            1000 - 448);  // (88 + 56 + 45 + 23 + 12) / 5 * 10; the support member does not strike.
}

TEST_F(PlayerPlan, StatusesCountDownThenTickThenEnd) {
  // One hitpoint of 1900 is left, so the shares below must come from the maximum: 12 percent is
  // 228 and 3 percent is 57.
  player->Hitpoint = Hitpoint(1900, 1);
  GivePassive(PassiveSkillEffectType::PoisonDamageDown, -0.2f);
  for (const auto type :
       {StatusAilmentEffectType::Poison, StatusAilmentEffectType::RegenerateSmall, StatusAilmentEffectType::Sleep})
    Afflict(player, type);
  player->AddStatusBufferData(std::make_shared<InGameBufferData>(StatusBufferEffectType::Attack,
                                                                 InGameBufferData::ParameterStatus::Up, Attribute::None,
                                                                 CharacteristicType::None, 20.0f, 1));
  // Only Regenerate and Poison draw, in that order.
  TestBattle().Random.Script({Draws::LowSpread, Draws::HighSpread});

  PlayerCharacterActions plan(TestBattle().Random, player, {}, field, team, false,
                              InGameStatusRepository(TestBattle()).Status());
  // Recovery runs before the poison, giving 1 + 223 - 45 = 179. Burn adds no record, as the player
  // has no such ailment. The buffer reaches 0 in the count-down and is gone by the release.
  plan.StatusCountDown();
  plan.Sleep();
  plan.Regenerate();
  plan.Poison();
  plan.Burn();
  plan.StatusRelease();

  ASSERT_EQ(NamesOf(plan.Actions),
            (Names{"PlayerCharacterStatusCountDown", "PlayerCharacterSleep", "PlayerCharacterRegenerate",
                   "PlayerCharacterPoison", "PlayerCharacterStatusRelease"}));
  EXPECT_EQ(As<PlayerCharacterStatusCountDown>(plan.Actions[0]).StatusBuffers.at(0)->DurationTurn, 0);
  EXPECT_EQ(As<PlayerCharacterRegenerate>(plan.Actions[2]).Recovery->Value, 223);  // 228 * 0.98
  // The spread share is cut to 57 before the passive applies: 57 * 0.8 = 45.6 gives 45, whereas
  // 57.57 * 0.8 would give 46.
  EXPECT_EQ(As<PlayerCharacterPoison>(plan.Actions[3]).Damage->Value, 45);         // 57 * 0.8
  EXPECT_EQ(player->Hitpoint.Value, 179);
  const auto& release = As<PlayerCharacterStatusRelease>(plan.Actions[4]);
  EXPECT_TRUE(release.StatusBuffers.empty() && player->StatusBuffers.empty());
  ASSERT_EQ(release.StatusAilments.size(), 2u);
  EXPECT_EQ(release.StatusAilments[0]->DurationTurn, 4);
  // The record holds its own ailment object, so later changes to the player's do not alter it.
  EXPECT_NE(release.StatusAilments[0], player->StatusAilments[0]);
}

TEST_F(PlayerPlan, APassiveCancelsABurnAtMost) {
  GivePassive(PassiveSkillEffectType::BurnDamageDown, -1.5f);
  Afflict(player, StatusAilmentEffectType::Burn);

  // A reduction of 1.5 exceeds the whole damage. The empty walk holds just the starting block, and
  // Burn then leaves the hitpoints at 1000.
  Walk({}).Burn();

  EXPECT_EQ(player->Hitpoint.Value, 1000);
}

}  // namespace
}  // namespace Vantle
