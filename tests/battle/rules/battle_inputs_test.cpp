/*
 * Turns battle inputs into lines of text and back, and checks that nothing is lost on the way and
 * that malformed lines are refused with a DecodeError.
 */
#include "battle/rules/battle_inputs.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/codec/value.h"

namespace Vantle {
namespace {

TEST(BattleInputs, ReadBackAsWrittenToTheLastBitOfTheTimer) {
  // A forced route that is present but empty has to stay distinct from an absent one. The timers,
  // one of them the smallest positive float, show that the text carries enough digits to restore
  // the exact value.
  const BattleInput inputs[] = {
      {.Entry = BattleEntry::TurnStart},
      {.Entry = BattleEntry::Route,
       .Cells = {{4, 7}, {4, 6}, {5, 6}},
       .IsUseCBall = true,
       .CBallRemainingTime = 2.7182817f},
      {.Entry = BattleEntry::Select, .Cells = {{1, 9}}, .Forced = std::vector<PuzzleBoardPoint>{{1, 9}, {2, 8}}},
      {.Entry = BattleEntry::Deselect, .Forced = std::vector<PuzzleBoardPoint>{}},
      {.Entry = BattleEntry::MemberSkill, .CharacterId = 1205, .Count = 3},
      {.Entry = BattleEntry::EmergencyAnswer, .Answer = true},
      {.Entry = BattleEntry::Continue, .Count = 2, .PendingContinueNonce = "", .PlayerHitpoint = 1},
      {.Entry = BattleEntry::End,
       .CBallRemainingTime = std::numeric_limits<float>::denorm_min(),
       .PendingContinueNonce = "9f8e"},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.ToText());
    EXPECT_TRUE(BattleInput::FromText(input.ToText()) == input);
  }
  // Pins the written form itself, which a round trip alone would not notice changing.
  EXPECT_EQ(inputs[1].ToText(), "route 4,7 4,6 5,6 cball c-ball-time=2.7182817");
}

TEST(BattleInputs, RefuseALineThatIsNoInput) {
  // Among these are an unknown entry, half a cell, a key without a value, a number with trailing
  // text and an unknown key.
  for (const char* line :
       {"", "fly 1,2", "route 1", "route 1,x", "member-skill member=", "route c-ball-time=1s", "select 1,2 speed=3"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(BattleInput::FromText(line), DecodeError);
  }
}

}  // namespace
}  // namespace Vantle
