// Plays seeded battles on random fields with the auto-play planner, checking the field after every phase.
#include <gtest/gtest.h>

#include <map>

#include "base/codec/json.h"
#include "base/static_store.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

std::string WholeState() {
  InGameSuspendData state;
  state.SetData();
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

TEST_F(WholeBattle, GoesOnFromACheckpointJustAsItWouldHaveWithoutTheBreak) {
  int resumed = 0;
  for (const int seed : {2, 4, 6, 8}) {
    StartRandomBattle(seed);
    if (AutoPlayWave() != WaveAdvanceStatus::Advance) continue;
    const auto checkpoint = InGameSuspendData::Load();
    ASSERT_NE(checkpoint, nullptr);
    MathUtil::Seed(1000);
    AutoPlayBattle();
    const std::string unbroken = WholeState();

    ResetStaticStores();
    const Sortie freshLogin;
    *freshLogin.Area = *checkpoint->InGameStatus->MissionArea;
    BattleSetup().Resume(*checkpoint);
    MathUtil::Seed(1000);
    AutoPlayBattle();
    EXPECT_TRUE(WholeState() == unbroken) << "seed " << seed;
    ++resumed;
  }
  EXPECT_GT(resumed, 1);
}

}  // namespace
}  // namespace Vantle
