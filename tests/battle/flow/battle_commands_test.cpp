/*
 * Checks the text form of battle commands in both directions. OneOfEach builds a filled sample of
 * each command type, and the first test writes each one out, reads it back and expects an equal
 * command, then does the same with its default values. Fixed lines pin the exact wording, and the
 * last test lists lines that must be refused with a DecodeError.
 */
#include "battle/flow/commands/battle_command.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "base/codec/value.h"

namespace Vantle {
namespace {

// One of each command with every field away from its default, so that a field missing from its Words is lost.
std::vector<BattleCommand> OneOfEach() {
  std::vector<BattleCommand> all;
  // Going through the list of command types brings a newly added one in by itself, but its own
  // fields stay at their defaults until a branch below sets them.
  ForEachCommandType([&]<class Command>() { all.emplace_back(Command{}); });
  for (BattleCommand& command : all) {
    std::visit(
        [](auto& any) {
          using Command = std::decay_t<decltype(any)>;
          any.CBallTime = 1.25f;
          if constexpr (std::is_same_v<Command, SelectBlock>) {
            any.Cell = {1, 9};
            any.Forced = std::vector<PuzzleBoardPoint>{{1, 9}, {2, 8}};
            any.IsUseCBall = true;
          } else if constexpr (std::is_same_v<Command, DeselectBlock>) {
            // A list that is present but empty, which has to read back as different from no list
            // at all.
            any.Forced.emplace();
            any.IsUseCBall = true;
          } else if constexpr (std::is_same_v<Command, WalkRoute>) {
            any.Cells = {{4, 7}, {4, 6}, {5, 6}};
            any.IsUseCBall = true;
            // Replaces the 1.25 set above, which is exact in binary and short in decimal, with a
            // value that needs eight digits to read back unchanged.
            any.CBallTime = 2.7182817f;
          } else if constexpr (std::is_same_v<Command, PlayerSkill> || std::is_same_v<Command, EquipmentSkill> ||
                               std::is_same_v<Command, Continue>) {
            any.Count = 2;
          } else if constexpr (std::is_same_v<Command, MemberSkill>) {
            any.Member = 1205;
            any.Count = 3;
          } else if constexpr (std::is_same_v<Command, EmergencyAnswer>) {
            any.Join = true;
          } else if constexpr (std::is_same_v<Command, ContinueAsked>) {
            any.Nonce = "0001781092806914";
          } else if constexpr (std::is_same_v<Command, SetHitpoints>) {
            any.Hitpoints = -3;
            // The smallest positive float, lost if the text had a fixed number of decimals.
            any.CBallTime = std::numeric_limits<float>::denorm_min();
          }
        },
        command);
  }
  return all;
}

TEST(BattleCommands, ReadBackAsWrittenToTheLastBitOfTheTimer) {
  std::set<std::string_view> names;
  for (const BattleCommand& command : OneOfEach()) {
    SCOPED_TRACE(ToText(command));
    EXPECT_TRUE(names.insert(NameOf(command)).second) << "two commands of one name";
    EXPECT_TRUE(CommandFromText(ToText(command)) == command);
    // Makes a fresh command of the same type, since fields left out of the text must come back as
    // their defaults.
    const BattleCommand plain = std::visit([](auto any) -> BattleCommand { return decltype(any){}; }, command);
    EXPECT_TRUE(CommandFromText(ToText(plain)) == plain) << "with every field at its default";
  }
  EXPECT_EQ(ToText(WalkRoute{{.CBallTime = 2.7182817f}, {{4, 7}, {4, 6}, {5, 6}}, true}),
            "route 4,7 4,6 5,6 cball c-ball-time=2.7182817");
  // The timer at its default and the false flag leave no words behind.
  EXPECT_EQ(ToText(SelectBlock{{}, {1, 9}, std::vector<PuzzleBoardPoint>{{1, 9}, {2, 8}}, false}),
            "select 1,9 forced=1,9;2,8");
  EXPECT_EQ(ToText(MemberSkill{{}, 1205, 3}), "member-skill member=1205 count=3");
  EXPECT_EQ(ToText(SetHitpoints{{}, 2349}), "hit-points 2349");
}

TEST(BattleCommands, RefuseALineThatIsNoInput) {
  // Among these are an unknown command, half a cell, a missing value, trailing characters after a
  // number, an unknown field, a cell too many and a field given twice.
  for (const char* line : {"", "fly 1,2", "route 1", "route 1,x", "member-skill member=", "route c-ball-time=1s",
                           "select 1,2 speed=3", "select 1,2 3,4", "turn-start 1,2", "hit-points 1 2",
                           "route c-ball-time=1 c-ball-time=2", "continue count=1 count=2"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(CommandFromText(line), DecodeError);
  }
}

}  // namespace
}  // namespace Vantle
