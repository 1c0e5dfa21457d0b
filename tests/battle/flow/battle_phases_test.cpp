// A phase that throws leaves the battle as it found it, whichever entry point it was reached through; a phase begun
// inside another leaves that to the outermost one.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "base/codec/json.h"
#include "base/planted_fault.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/defeat_services.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "domain/equipment/equipment_information.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// All that a phase may change: the checkpoint's contents, the route with its targets, and the battle's draws to come.
std::string WholeState() {
  InGameSuspendData state;
  state.SetData(TestSession().Battle);
  std::string whole = ToJson(state);
  for (const auto& block : TestSession().Battle.Board->SelectedBlocks) {
    whole += ToJson(block->Position) + ToJson(TestSession().Battle.TargetsByBlock.at(block).size());
  }
  return whole;
}

void PlayUpToTheRoute() {
  TurnStartActService(TestSession()).Act();
  PlayerActStartService(TestSession()).Start();
}

// The route that the player has drawn, block by block, before letting go.
std::vector<PuzzleBoardPoint> drawnRoute;

void DrawRoute() { drawnRoute = DrawPlannedRoute(false); }

void Walk() { PlayerActService(TestSession()).Move(drawnRoute, false); }

void PlayTheRestOfTheTurn() {
  NonPlayerCharacterActService(TestSession()).Act();
  EnemyActService(TestSession()).Act();
}

// The random battles' equipment has no skill nor gauge of its own: it is lent the player's skill and a full gauge.
void ChargeEverySkill() {
  const Battle& battle = TestSession().Battle;
  InGameCharacterData& player = *battle.PlayerCharacter;
  if (!player.Equipment) player.Equipment = std::make_shared<EquipmentInformation>();
  if (!player.Equipment->ActiveSkill) player.Equipment->ActiveSkill = player.ActiveSkill;
  player.ActiveSkillPower.AddValue(1000);
  player.EquipmentSkillPower = ActiveSkillPower(5, 5);
  for (const auto& member : battle.Team->GetAll()) member->ActiveSkillPower.AddValue(1000);
}

void DefeatTheWave() {
  for (const auto& enemy : TestSession().Battle.Field->Enemies) enemy->Hitpoint.Value = 0;
  TestSession().Battle.Field->RemoveDeadEnemies();
}

// An entry point that has no break-off of its own, run whole inside a phase that breaks off after it.
std::function<void()> BrokenOffAfter(std::function<void()> entry) {
  return [entry = std::move(entry)] {
    BattlePhase::Run(TestSession().Battle, [&] {
      entry();
      PlantedFaults::FireIfPlanted(FaultKind::Battle);
    });
  };
}

struct Case {
  const char* entry;
  std::function<void()> before;  // Not part of the phase.
  std::function<void()> phase;
};

class BattlePhases : public testing::Test {
 protected:
  void SetUp() override {
    AllowLoggedError("Miss!!");
    PlantedFaults::Clear();
  }
  void TearDown() override { PlantedFaults::Clear(); }
};

TEST_F(BattlePhases, AThrowLeavesTheBattleAsItWas) {
  const Case cases[] = {
      {"a route that breaks off after its first step", [] { PlayUpToTheRoute(), DrawRoute(); }, Walk},
      {"the enemies' act, broken off after the first", [] { PlayUpToTheRoute(), DrawRoute(), Walk(); },
       [] { EnemyActService(TestSession()).Act(); }},
      {"a whole turn, its route breaking off", nullptr,
       [] {
         BattlePhase::Run(TestSession().Battle,
                          [] { PlayUpToTheRoute(), DrawRoute(), Walk(), PlayTheRestOfTheTurn(); });
       }},
      {"a whole turn, its enemies breaking off", nullptr,
       [] {
         BattlePhase::Run(TestSession().Battle, [] {
           PlayUpToTheRoute();
           PlayerActService(TestSession()).Sleeping();  // A turn without a route, whose break-off would come first.
           PlayTheRestOfTheTurn();
         });
       }},
      {"the turn's start", nullptr, BrokenOffAfter([] { TurnStartActService(TestSession()).Act(); })},
      {"the gimmicks' act", [] { PlayUpToTheRoute(), DrawRoute(), Walk(); },
       BrokenOffAfter([] { GimmickActService(TestSession()).Act(false); })},
      {"the turn's end", [] { PlayUpToTheRoute(), DrawRoute(), Walk(), PlayTheRestOfTheTurn(); },
       BrokenOffAfter([] { TurnEndActService(TestSession()).Act(); })},
      {"the player's skill", [] { PlayUpToTheRoute(), ChargeEverySkill(); },
       BrokenOffAfter([] { UsePlayerActiveSkillService(TestSession()).Use(3); })},
      {"the equipment's skill", [] { PlayUpToTheRoute(), ChargeEverySkill(); },
       BrokenOffAfter([] { UseEquipmentActiveSkillService(TestSession()).Use(3); })},
      {"the members' skills", [] { PlayUpToTheRoute(), ChargeEverySkill(); }, BrokenOffAfter([] {
         for (const auto& member : TestSession().Battle.Team->Members) {
           UseMemberActiveSkillService(TestSession()).Use(member->UserCharacterId, 2);
         }
       })},
      {"a wave's advance", [] { PlayUpToTheRoute(), DefeatTheWave(); },
       BrokenOffAfter([] { WaveAdvanceService(TestSession()).Advance(false); })},
      {"a continue",
       [] { PlayUpToTheRoute(), DrawRoute(), Walk(), TestSession().Battle.PlayerCharacter->Hitpoint.Value = 0; },
       BrokenOffAfter([] { InGameContinueService::Revive(TestSession(), 1); })},
  };
  for (const Case& c : cases) {
    bool isChangedByTheEntry = false;  // Else the case shows nothing.
    for (const int seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << c.entry << ", seed " << seed);
      StartRandomBattle(seed);
      if (c.before) c.before();
      const std::string before = WholeState();
      InGameSuspendData::Delete();
      PlantedFaults::Plant(FaultKind::Battle);
      EXPECT_THROW(c.phase(), PlantedFault);
      EXPECT_FALSE(PlantedFaults::IsPlanted(FaultKind::Battle));
      EXPECT_TRUE(WholeState() == before);
      EXPECT_EQ(TestSession().Battle.RunningPhase, nullptr);
      EXPECT_FALSE(InGameSuspendData::Exists()) << "a phase that broke off wrote a checkpoint";

      c.phase();  // Nothing planted now.
      isChangedByTheEntry = isChangedByTheEntry || WholeState() != before;
    }
    EXPECT_TRUE(isChangedByTheEntry) << c.entry;
  }
}

// The checkpoint of a wave's advance sees the whole phase, and a phase that throws writes none.
TEST_F(BattlePhases, WriteTheCheckpointOfAWavesAdvanceWhenTheyEnd) {
  StartRandomBattle(5);
  InGameSuspendData::Delete();
  const auto clearTheWave = [] {
    for (const auto& enemy : TestSession().Battle.Field->Enemies) enemy->Hitpoint.Value = 0;
    TestSession().Battle.Field->RemoveDeadEnemies();
    EXPECT_EQ(WaveAdvanceService(TestSession()).Advance(false), WaveAdvanceStatus::Advance);
    EXPECT_FALSE(InGameSuspendData::Exists());
  };
  const std::string before = WholeState();
  EXPECT_THROW(BattlePhase::Run(TestSession().Battle,
                                [&] {
                                  clearTheWave();
                                  throw std::runtime_error("later in the phase");
                                }),
               std::runtime_error);
  EXPECT_FALSE(InGameSuspendData::Exists());
  EXPECT_TRUE(WholeState() == before);

  BattlePhase::Run(TestSession().Battle, clearTheWave);
  ASSERT_TRUE(InGameSuspendData::Exists());
  EXPECT_EQ(InGameSuspendData::Load()->InGameStatus->WaveNumber(), 2);
}

}  // namespace
}  // namespace Vantle
