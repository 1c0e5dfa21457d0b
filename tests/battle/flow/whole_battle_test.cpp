// Plays seeded battles on random fields with the auto-play planner, checking the field after every phase.
#include <gtest/gtest.h>

#include <map>

#include "base/codec/json.h"
#include "base/static_store.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

std::string WholeState() {
  InGameSuspendData state;
  state.SetData(TestSession().Battle);
  return ToJson(state);
}

class WholeBattle : public testing::Test {
  void SetUp() override { AllowLoggedError("Miss!!"); }
};

TEST_F(WholeBattle, EndsInAClearOrADefeatAndKeepsTheFieldSound) {
  std::map<WaveAdvanceStatus, int> outcomes;
  for (int seed = 1; seed <= 40 && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    StartRandomBattle(seed);
    const WaveAdvanceStatus outcome = AutoPlayBattle();
    EXPECT_NE(outcome, WaveAdvanceStatus::None);
    ++outcomes[outcome];
  }
  EXPECT_GT(outcomes[WaveAdvanceStatus::Compete], 0);
  EXPECT_GT(outcomes[WaveAdvanceStatus::Failed], 0);
}

TEST_F(WholeBattle, IsDecidedByItsSeed) {
  const auto finalState = [](int seed) {
    StartRandomBattle(seed);
    AutoPlayBattle();
    return WholeState();
  };
  const std::string first = finalState(12);
  EXPECT_TRUE(finalState(12) == first);
  EXPECT_FALSE(finalState(24) == first);
}

// The battle's draws to come, taken from a copy so that the battle itself goes on as it would have.
std::vector<int> NextDraws() {
  Battle copy = RunningBattle().Clone();
  return BattlePhase::Run(copy, [] {
    std::vector<int> draws;
    for (int index = 0; index < 8; ++index) draws.push_back(MathUtil::Random(0, 1000));
    return draws;
  });
}

TEST_F(WholeBattle, ResumeDrawsWhatTheBattleWouldHaveDrawn) {
  int resumed = 0;
  for (const int seed : {2, 4, 6, 8}) {
    StartRandomBattle(seed);
    if (AutoPlayWave() != WaveAdvanceStatus::Advance) continue;
    const auto checkpoint = InGameSuspendData::Load();
    ASSERT_NE(checkpoint, nullptr);
    const std::vector<int> drawsAfterWriting = NextDraws();
    AutoPlayBattle();
    const std::string unbroken = WholeState();

    // A new process, whose own generator knows nothing of the battle.
    ResetStaticStores();
    const Sortie freshLogin;
    *freshLogin.Area = *checkpoint->InGameStatus->MissionArea;
    BattleSetup(TestSession()).Resume(*checkpoint);
    EXPECT_EQ(NextDraws(), drawsAfterWriting) << "seed " << seed;
    AutoPlayBattle();
    EXPECT_TRUE(WholeState() == unbroken) << "seed " << seed;
    ++resumed;
  }
  EXPECT_GT(resumed, 1);
}

// Draws from MathUtil between the phases, as the view and the pages make them, leave the battle's outcome alone.
TEST_F(WholeBattle, IsNotChangedByDrawsBetweenItsPhases) {
  const auto finalState = [](bool drawsBetween) {
    StartRandomBattle(9);
    if (drawsBetween) DrawBetweenPhases(3);
    AutoPlayBattle();
    DrawBetweenPhases(0);
    return WholeState();
  };
  const std::string quiet = finalState(false);
  EXPECT_TRUE(finalState(true) == quiet);
}

}  // namespace
}  // namespace Vantle
