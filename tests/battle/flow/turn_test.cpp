/*
 * Plays single steps of a battle's flow against TestSession(): a walk, the end of a turn, the
 * change of wave. A test builds its waves with Sortie, whose Start() sets the battle up, and then
 * looks through CurrentBattle at the state that the services leave behind. The services share that
 * one session, so the order of calls matters: cells are selected before a walk, and a wave is
 * cleared before its successor or its bonus can be read.
 */
#include <gtest/gtest.h>

#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/board_services.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/flow/turn/wave_advance_service.h"

namespace Vantle {
namespace {

using Outcome = WaveAdvanceStatus;

// Selects the route's cells on the board first, since removing the blocks afterwards works from
// that selection, and then walks. The first cell is the one the player stands on, so three cells
// make two steps.
std::shared_ptr<PlayerTurnPayload> WalkAlong(const std::vector<PuzzleBoardPoint>& route) {
  for (const auto cell : route) CurrentBattle(TestSession().Battle).Board->Select(cell.X, cell.Y);
  return PlayerActService(TestSession()).Move(route, false);
}

// Returns the names as views after the payload is let go, so ClassName() must give text that
// outlives its action.
std::vector<std::string_view> EndTurn() {
  std::vector<std::string_view> names;
  const auto payload = TurnEndActService(TestSession()).Act();
  for (const auto& action : payload->Actions) names.push_back(action->ClassName());
  return names;
}

// An empty route gives no payload, and a route of the starting cell alone gives one without member
// charges. Three cells are two steps, which charge 2/40 = 0.05.
TEST(PlayerTurn, ChargesEveryGaugeByTheStepsWalked) {
  Sortie().Wave({1, 9}).Enemy(Sortie::Brawler, {7, 1}).Start();
  const CurrentBattle battle(TestSession().Battle);
  EXPECT_EQ(PlayerActService(TestSession()).Move({}, false), nullptr);
  EXPECT_FALSE(WalkAlong({{1, 9}})->MemberSkillPower);
  // The one-cell walk left {1, 9} selected; the next route selects it again and needs a clean
  // start.
  ClearSelectBlockService(TestSession()).Clear();

  // The starting cell is a club too, yet the count below is 2: the cell a walk starts from is not
  // a step.
  for (const int x : {1, 2, 3}) battle.Board->GetBlock(x, 9)->Attribute = Attribute::Clubs;
  const auto payload = WalkAlong({{1, 9}, {2, 9}, {3, 9}});

  EXPECT_EQ(battle.Player->Position, PuzzleBoardPoint(3, 9));
  EXPECT_EQ(battle.Status->GetMoveCount(Attribute::Clubs), 2);
  EXPECT_EQ(payload->PlayerSkillPower, 2.0f / 40);
  EXPECT_EQ(Deref(payload->MemberSkillPower).Values(), (std::vector{0.05f, 0.05f, 0.05f, 0.05f, 0.0f}));
}

// The route has six cells, but the snare on the fourth stops the player after three steps. Three
// blocks are created, as many as the steps taken, so the rest of the selection counts for nothing.
TEST(PlayerTurn, ASnareEndsTheWalkWhereItLies) {
  Sortie().Wave({1, 9}).Enemy(Sortie::Brawler, {4, 8}).Gimmick(Sortie::Snare, {4, 9}).Start();
  const CurrentBattle battle(TestSession().Battle);
  for (const auto& block : battle.Board->Blocks) block->Attribute = Attribute::None;

  const auto payload = WalkAlong({{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}});

  EXPECT_EQ(battle.Player->Position, PuzzleBoardPoint(4, 9));
  EXPECT_TRUE(payload->DamagedTargets.empty());
  EXPECT_EQ(RemoveBlockService(TestSession()).RemoveSelectedBlock()->CreatedBlocks.size(), 3);
}

// Move() itself settles the ailments: with 1 hit point left, the poison decides the battle without
// a turn end, and the checkpoint already records the defeat.
TEST(PlayerTurn, ASleeperStaysPutAndCanStillDieOfPoison) {
  Sortie().Wave({1, 9}).Enemy(Sortie::Brawler, {7, 1}).Start();
  const CurrentBattle battle(TestSession().Battle);
  battle.Player->Hitpoint.Value = 1;
  for (const auto type : {StatusAilmentEffectType::Sleep, StatusAilmentEffectType::Poison}) {
    battle.Player->AddChangeStatusAilment(std::make_shared<InGameStatusAilmentData>(type));
  }

  EXPECT_EQ(WalkAlong({{1, 9}, {2, 9}})->Status, Outcome::Failed);
  EXPECT_EQ(battle.Player->Position, PuzzleBoardPoint(1, 9));
  EXPECT_TRUE(InGameSuspendData::Load()->InGameStatus->Failed);
}

// Of 4 turns, the first end leaves 3 and warns, and the second leaves 2 without a warning. The
// fourth leaves 0 and brings the first penalty, the fifth another: 3400 - 2 * 340 = 2720.
TEST(TurnEnd, WarnsAtThreeTurnsLeftAndThenTakesATenthEveryTurn) {
  using Names = std::vector<std::string_view>;
  Sortie().Wave({1, 9}, WaveType::Nomal, 4).Enemy(Sortie::Brawler, {7, 1}).Start();
  const CurrentBattle battle(TestSession().Battle);
  EXPECT_EQ(EndTurn(), (Names{"TurnCountAction", "WarningTurnPenaltyAction"}));
  EXPECT_EQ(EndTurn(), Names{"TurnCountAction"});
  EndTurn();
  EXPECT_EQ(EndTurn(), (Names{"TurnCountAction", "TurnPenaltyAction"}));
  EndTurn();
  EXPECT_EQ(battle.Player->Hitpoint.Value, 3400 - 2 * 340);

  // After a continue, and with no members in the team, a turn end gives the count alone, with
  // neither warning nor penalty.
  battle.Status->Continue(1);
  battle.Team->Members.clear();
  EXPECT_EQ(EndTurn(), Names{"TurnCountAction"});
}

TEST(WaveAdvance, AsksBeforeAnEmergencyWaveAndCompletesAfterTheLast) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
  sortie.Wave({2, 2}, WaveType::Emergency, 7).Enemy(Sortie::Giant, {5, 5}).Barricade(Sortie::Rock, {1, 1}).Start();
  const CurrentBattle battle(TestSession().Battle);
  // With any checkpoint deleted beforehand, one found after Advance() would have to be its work;
  // while an enemy lives it writes none.
  InGameSuspendData::Delete();
  EXPECT_EQ(WaveAdvanceService(TestSession()).Advance(false), Outcome::None);
  EXPECT_FALSE(InGameSuspendData::Exists());

  battle.Player->AddChangeStatusAilment(std::make_shared<InGameStatusAilmentData>(StatusAilmentEffectType::Poison));
  battle.Status->SetCBallRemainingTime(9);
  EXPECT_EQ(ClearWave(), Outcome::ConfirmEmergencyWave);
  // The emergency wave is not counted until it is accepted: the last wave is 1 here and 2 in the
  // payload below.
  EXPECT_EQ(battle.Status->LastWaveNumber(), 1);
  battle.Status->AcceptEmergencyWave();
  EXPECT_EQ(WaveAdvanceService(TestSession()).Advance(false), Outcome::Advance);

  const auto wave = WaveChangeService(TestSession().Battle).GetPayload();
  EXPECT_EQ((std::vector{wave->WaveNumber, wave->LastWaveNumber, wave->TurnCount}), (std::vector{2, 2, 7}));
  EXPECT_TRUE(wave->Boss);
  EXPECT_EQ(wave->UnusedBlocks.size(), 1);
  EXPECT_EQ(battle.Player->Position, PuzzleBoardPoint(2, 2));
  EXPECT_TRUE(battle.Player->StatusAilments.empty());
  EXPECT_EQ(battle.Status->CBallRemainingTime, 0.0f);

  EXPECT_EQ(ClearWave(), Outcome::Compete);
  EXPECT_EQ(battle.Statistics->GetWaveClearCounts(), (std::vector{1, 2}));
  EXPECT_TRUE(InGameSuspendData::Load()->InGameStatus->Completed);
}

// Defeat is decided before the clear, so a wave won at 0 hit points is not counted in the
// statistics either.
TEST(WaveAdvance, FallingTogetherWithTheLastEnemyIsADefeat) {
  Sortie().Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Start();
  CurrentBattle(TestSession().Battle).Player->Hitpoint.Value = 0;
  EXPECT_EQ(ClearWave(), Outcome::Failed);
  EXPECT_TRUE(CurrentBattle(TestSession().Battle).Statistics->GetWaveClearCounts().empty());
}

// A tracking NPC ignores its own cell {7, 7}. For a player at {2, 5} it stands below at {2, 6}; at
// {1, 9}, in row 9 and with an enemy above, it goes beside, to {2, 9}. The last wave places no
// NPC, and there it stands at {4, 9}, not near the player at {1, 1}.
TEST(WaveAdvance, AFollowerStandsBelowThePlayerOrElseBesideIt) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Npc({7, 7});
  sortie.Wave({2, 5}).Enemy(Sortie::Brawler, {1, 1}).Npc({7, 7});
  sortie.Wave({1, 9}).Enemy(Sortie::Brawler, {1, 8}).Npc({7, 7});
  sortie.Wave({1, 1}).Enemy(Sortie::Brawler, {7, 1});
  const CharacterPtr npc = sortie.Start()->NonPlayerCharacters.at(0);
  npc->SetTracking(true);

  for (const auto expected : {PuzzleBoardPoint(2, 6), PuzzleBoardPoint(2, 9), PuzzleBoardPoint(4, 9)}) {
    ClearWave();
    EXPECT_EQ(npc->Position, expected);
  }
}

TEST(TurnBonus, GrowsWithTheTurnsLeftAndFavoursTheSuitSteppedOnMost) {
  Sortie sortie;
  for (const int turns : {5, 30, 3, 1}) sortie.Wave({4, 8}, WaveType::Nomal, turns).Enemy(Sortie::Brawler, {1, 1});
  sortie.Start();
  const CurrentBattle battle(TestSession().Battle);
  // No turn is ended in between, so a wave's whole turn count is still left when it is cleared: 5,
  // 30 and 3. The fourth wave is never cleared; it keeps the third clear from ending the battle.
  const auto bonusesAfterStepsOn = [&](Attribute attribute) {
    battle.Status->AddMoveCount(attribute);
    ClearWave();
    const TurnBonusResultData& bonus = *battle.Status->TurnBonusResultData;
    return std::vector{bonus.PlayerBonus, bonus.GetMemberBonus(Attribute::Spade),
                       bonus.GetMemberBonus(Attribute::Heart)};
  };

  EXPECT_EQ(bonusesAfterStepsOn(Attribute::Heart), (std::vector{15, 15, 25}));  // Two members are hearts.
  // The bonus goes straight into the gauges. They are read before the next wave adds to them.
  EXPECT_EQ(battle.Team->GetMember(2)->ActiveSkillPower.Value, 25);
  EXPECT_EQ(battle.Player->ActiveSkillPower.Value, 15);
  EXPECT_EQ(bonusesAfterStepsOn(Attribute::Spade), (std::vector{40, 80, 40}));
  EXPECT_EQ(bonusesAfterStepsOn(Attribute::Spade), (std::vector{0, 0, 0}));
}

}  // namespace
}  // namespace Vantle
