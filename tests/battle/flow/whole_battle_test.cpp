// Plays seeded battles on random fields with the auto-play planner, checking the field after every phase.
#include <gtest/gtest.h>

#include <map>

#include "base/codec/json.h"
#include "base/format.h"
#include "base/require.h"
#include "base/static_store.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/commands/battle_input_log.h"
#include "battle/flow/replay/battle_record.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "core/storage/message_pack_util.h"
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
  RandomGenerator copy = TestSession().Battle.Random;
  std::vector<int> draws;
  for (int index = 0; index < 8; ++index) draws.push_back(MathUtil::Random(copy, 0, 1000));
  return draws;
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

// Plays the record again in a new process, whose own generator stands elsewhere; what the replay was given on the way
// is in `given`.
std::string Replayed(const BattleRecord& record, int processSeed, std::vector<BattleCommand>* given = nullptr) {
  const auto opening = MessagePackUtil::Unpack<InGameSuspendData>(record.Opening);
  ResetStaticStores();
  const Sortie freshLogin;
  *freshLogin.Area = *opening->InGameStatus->MissionArea;
  MathUtil::Seed(processSeed);
  std::string end = ReplayBattle(TestSession(), record);
  if (given) *given = BattleRecordOf(TestSession().Battle)->Inputs;
  EXPECT_EQ(InputLogOf(TestSession().Battle)->UnnotedPhases(), 0);
  return end;
}

// A battle recorded while the view and the pages draw from MathUtil between its phases plays again the same from its
// record, to the last bit of its state and generator, each time: with seed 6 it joins an emergency wave, with 10 it is
// lost in its second wave, and with 17 the player sleeps through turns and launches a C-Ball, whose timer the record
// keeps.
TEST_F(WholeBattle, ReplaysFromSeedAndInputs) {
  for (const int seed : {6, 10, 17}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    StartRandomBattle(seed);
    DrawBetweenPhases(3);
    AutoPlayBattle();
    DrawBetweenPhases(0);
    const std::string recorded = EndStateOf(TestSession().Battle);
    EXPECT_EQ(InputLogOf(TestSession().Battle)->UnnotedPhases(), 0) << "a phase ran that the record does not hold";
    EXPECT_NO_THROW(InputLogOf(TestSession().Battle)->RequireNoChangeOutsidePhases());
    const auto kept = BattleRecordOf(TestSession().Battle);
    ASSERT_TRUE(kept);
    const BattleRecord record = BattleRecord::FromText(kept->ToText());
    ASSERT_TRUE(record.Inputs == kept->Inputs);
    const auto isRoute = [](const BattleCommand& input) { return std::holds_alternative<WalkRoute>(input); };
    EXPECT_GT(std::ranges::count_if(record.Inputs, isRoute), 5);
    const auto timed = [](const BattleCommand& input) { return CBallTimeOf(input).has_value(); };
    if (seed == 17) {
      EXPECT_TRUE(std::ranges::any_of(record.Inputs, timed));
    }

    for (const int processSeed : {seed, 1000 + seed}) {
      std::vector<BattleCommand> given;
      EXPECT_TRUE(Replayed(record, processSeed, &given) == recorded);
      EXPECT_TRUE(given == record.Inputs) << "the replay called other entry points than the battle";
    }

    // One step less in the last route is another battle, or none that the rules take.
    BattleRecord changed = record;
    const auto lastRoute = std::ranges::find_if(changed.Inputs.rbegin(), changed.Inputs.rend(), isRoute);
    ASSERT_NE(lastRoute, changed.Inputs.rend());
    std::vector<PuzzleBoardPoint>& cells = std::get<WalkRoute>(*lastRoute).Cells;
    ASSERT_GT(cells.size(), 1u);
    cells.pop_back();
    bool sameEnd = false;
    try {
      sameEnd = Replayed(changed, seed) == recorded;
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(sameEnd);
  }
}

// The C-Ball timer's count reaches the battle only as the next command brings it, and is part of the record: without
// it the replay ends otherwise. What else changes the battle between its phases is a command too (a continue's nonce,
// the pilot's hit points), and the record holds it as one.
TEST_F(WholeBattle, ReplaysTheTimeThatItsCommandsBrought) {
  StartRandomBattle(3);
  Issue(TestSession(), ContinueAsked{.Nonce = "7f3a"});
  Issue(TestSession(), SetHitpoints{.Hitpoints = TestSession().Battle.PlayerCharacter->Hitpoint.Value - 100});
  TestSession().CBallTimeToBring = 2.5f;
  AutoPlayWave();
  const std::string recorded = EndStateOf(TestSession().Battle);
  const BattleRecord record = *BattleRecordOf(TestSession().Battle);
  EXPECT_TRUE(Replayed(record, 1) == recorded);

  BattleRecord unaware = record;
  for (auto& input : unaware.Inputs) std::visit([](BattleCommandBase& any) { any.CBallTime.reset(); }, input);
  ASSERT_FALSE(unaware.Inputs == record.Inputs);
  bool sameEnd = false;
  try {
    sameEnd = Replayed(unaware, 1) == recorded;
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(sameEnd) << "a record without the C-Ball's time";
}

// A change of the battle that no command made, which a replay could not make, is noted at the next input with what
// changed, and refused where the battle is played as the game plays it; made by a command, it is one more input.
TEST_F(WholeBattle, RefusesAChangeOutsideItsPhases) {
  StartRandomBattle(3);
  const BattleInputLog& log = *InputLogOf(TestSession().Battle);
  const int hitpoints = TestSession().Battle.PlayerCharacter->Hitpoint.Value;
  const size_t noted = log.Inputs().size();
  Issue(TestSession(), SetHitpoints{.Hitpoints = 1});
  TurnStartActService(TestSession()).Act();
  EXPECT_NO_THROW(log.RequireNoChangeOutsidePhases());
  EXPECT_EQ(log.Inputs().size(), noted + 2);

  TestSession().Battle.PlayerCharacter->Hitpoint.Value = hitpoints;  // Planted: no command makes it.
  AutoPlayWave();
  ASSERT_EQ(log.OutsideChanges().size(), 1u);
  EXPECT_NE(log.OutsideChanges().front().find(Format("hp: 1 recorded, {0} replayed", hitpoints)), std::string::npos)
      << log.OutsideChanges().front();
  EXPECT_THROW(log.RequireNoChangeOutsidePhases(), InvariantError);
}

}  // namespace
}  // namespace Vantle
