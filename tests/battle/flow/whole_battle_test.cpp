// Plays seeded battles on random fields with the auto-play planner, checking the field after every phase.
#include <gtest/gtest.h>

#include <map>

#include "base/codec/json.h"
#include "base/static_store.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/replay/battle_record.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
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
std::string Replayed(const BattleRecord& record, int processSeed, std::vector<BattleInput>* given = nullptr) {
  const auto opening = MessagePackUtil::Unpack<InGameSuspendData>(record.Opening);
  ResetStaticStores();
  const Sortie freshLogin;
  *freshLogin.Area = *opening->InGameStatus->MissionArea;
  MathUtil::Seed(processSeed);
  std::string end = ReplayBattle(TestSession(), record);
  if (given) *given = BattleRecordOf(TestSession().Battle)->Inputs;
  EXPECT_EQ(TestSession().Battle.Inputs->UnnotedPhases(), 0);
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
    EXPECT_EQ(TestSession().Battle.Inputs->UnnotedPhases(), 0) << "a phase ran that the record does not hold";
    const auto kept = BattleRecordOf(TestSession().Battle);
    ASSERT_TRUE(kept);
    const BattleRecord record = BattleRecord::FromText(kept->ToText());
    ASSERT_TRUE(record.Inputs == kept->Inputs);
    EXPECT_GT(std::ranges::count(record.Inputs, BattleEntry::Route, &BattleInput::Entry), 5);
    const auto timed = [](const BattleInput& input) { return input.CBallRemainingTime.has_value(); };
    if (seed == 17) {
      EXPECT_TRUE(std::ranges::any_of(record.Inputs, timed));
    }

    for (const int processSeed : {seed, 1000 + seed}) {
      std::vector<BattleInput> given;
      EXPECT_TRUE(Replayed(record, processSeed, &given) == recorded);
      EXPECT_TRUE(given == record.Inputs) << "the replay called other entry points than the battle";
    }

    // One step less in the last route is another battle, or none that the rules take.
    BattleRecord changed = record;
    const auto lastRoute =
        std::ranges::find(changed.Inputs.rbegin(), changed.Inputs.rend(), BattleEntry::Route, &BattleInput::Entry);
    ASSERT_NE(lastRoute, changed.Inputs.rend());
    ASSERT_GT(lastRoute->Cells.size(), 1u);
    lastRoute->Cells.pop_back();
    bool sameEnd = false;
    try {
      sameEnd = Replayed(changed, seed) == recorded;
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(sameEnd);
  }
}

// What changes the battle outside its phases (a continue's nonce and the pilot's hit points) and the C-Ball timer's
// count, which the next input takes, are part of the record: without them the replay ends otherwise.
TEST_F(WholeBattle, ReplaysWhatChangedBetweenItsPhases) {
  StartRandomBattle(3);
  TestSession().Battle.Status->PendingContinueNonce = "7f3a";
  TestSession().Battle.PlayerCharacter->Hitpoint.Value -= 100;
  TestSession().Battle.CBallTimeToGive = 2.5f;
  AutoPlayWave();
  const std::string recorded = EndStateOf(TestSession().Battle);
  const BattleRecord record = *BattleRecordOf(TestSession().Battle);
  EXPECT_TRUE(Replayed(record, 1) == recorded);

  const std::pair<const char*, void (*)(BattleInput&)> forgetting[] = {
      {"the C-Ball's time", [](BattleInput& input) { input.CBallRemainingTime.reset(); }},
      {"the nonce", [](BattleInput& input) { input.PendingContinueNonce.reset(); }},
      {"the hit points", [](BattleInput& input) { input.PlayerHitpoint.reset(); }},
  };
  for (const auto& [what, forget] : forgetting) {
    BattleRecord unaware = record;
    for (auto& input : unaware.Inputs) forget(input);
    ASSERT_FALSE(unaware.Inputs == record.Inputs) << what;
    bool sameEnd = false;
    try {
      sameEnd = Replayed(unaware, 1) == recorded;
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(sameEnd) << "a record without " << what;
  }
}

}  // namespace
}  // namespace Vantle
