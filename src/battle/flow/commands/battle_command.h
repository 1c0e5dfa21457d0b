// The one way in for every input of a battle: Issue hands a command to the phase that runs it, and notes it on the
// battle's record, which holds each as a BattleCommand and plays it again the same way (flow/replay).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_commands.h"
#include "battle/rules/battle_phase.h"

namespace Vantle {

// Every command, once.
using BattleCommand =
    std::variant<TurnStart, PlayerTurnStart, Sleeping, SelectBlock, DeselectBlock, ClearSelection, WalkRoute,
                 RemoveBlocks, NpcTurn, GimmickTurn, EnemyTurn, TurnEnd, PlayerSkill, EquipmentSkill, MemberSkill,
                 WaveAdvance, EmergencyAnswer, ContinueAsked, Continue, SetHitpoints>;

// Its name in a record.
std::string_view NameOf(const BattleCommand& command);
// One line, such as "route 4,7 4,6 cball c-ball-time=2.75": its name, then its Words, then the C-Ball's time.
// CommandFromText throws a DecodeError on any other line.
std::string ToText(const BattleCommand& command);
BattleCommand CommandFromText(std::string_view line);
// The C-Ball's time that it brings.
std::optional<float> CBallTimeOf(const BattleCommand& command);

// Calls `each.template operator()<Command>()` for every command, in BattleCommand's order.
template <class Each>
void ForEachCommandType(Each&& each) {
  [&]<std::size_t... Index>(std::index_sequence<Index...>) {
    (each.template operator()<std::variant_alternative_t<Index, BattleCommand>>(), ...);
  }
  (std::make_index_sequence<std::variant_size_v<BattleCommand>>());
}

template <class Command>
constexpr bool IsBattleCommand = requires(BattleCommand any) {
  std::get<Command>(any);
};

namespace CommandRuns {
// Outside a phase: gives the command the C-Ball's time that the screen's timer holds and has not yet brought, and notes
// it on the battle's record.
void Open(BattleSession& session, BattleCommand& command);
// Where its phase threw: the time that it brought goes with the next input instead.
void TakenBack(BattleSession& session, const BattleCommand& command);
// At the start of its phase: the time that it brings.
void BringTime(Battle& battle, const BattleCommandBase& command);
}  // namespace CommandRuns

// Runs the command under its phase, and answers what its execute does. A command issued inside a phase (a wave's check
// at the end of another's) is part of that phase: it only runs, and is neither noted nor given a time.
template <class Command>
requires IsBattleCommand<Command>
typename Command::Result Issue(BattleSession& session, Command command) {
  Battle& battle = session.Battle;
  if (battle.RunningPhase != nullptr) return command.Execute(session);
  BattleCommand noted = command;
  CommandRuns::Open(session, noted);
  command.CBallTime = CBallTimeOf(noted);
  try {
    return BattlePhase::Run(battle, [&]() -> typename Command::Result {
      CommandRuns::BringTime(battle, command);
      return command.Execute(session);
    });
  } catch (...) {
    CommandRuns::TakenBack(session, noted);
    throw;
  }
}

// The same for a command held as any.
void IssueAny(BattleSession& session, const BattleCommand& command);

}  // namespace Vantle
