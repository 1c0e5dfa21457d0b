// What a battle is given from outside: each entry point called on it, with what it took, in the order of the calls.
// A battle is decided by what it started from and these, so that a record of them plays it again (flow/replay).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/board/block_selection_rules.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

struct Battle;

// Every entry point of a battle, once: its name in a record, and the call that plays it again. The call is read only
// where every entry point is known (flow/replay/battle_record.cpp), with the replay's `session` and `input`, and
// `OneCell()` for a selection's cell. A new entry point is a row here and its service's use of BattlePhase::RunInput.
#define VANTLE_BATTLE_ENTRIES(ENTRY)                                                                           \
  ENTRY(TurnStart, "turn-start", TurnStartActService(session.Battle).Act())                                    \
  ENTRY(PlayerTurnStart, "player-turn-start", PlayerActStartService(session).Start())                          \
  ENTRY(Sleeping, "sleeping", PlayerActService(session).Sleeping())                                            \
  ENTRY(Select, "select",                                                                                      \
        SelectBlockService(session.Battle).Select(OneCell().X, OneCell().Y, input.Forced, input.IsUseCBall))   \
  ENTRY(Deselect, "deselect", DeselectBlockService(session.Battle).Deselect(input.Forced, input.IsUseCBall))   \
  ENTRY(ClearSelection, "clear-selection", ClearSelectBlockService(session.Battle).Clear())                    \
  ENTRY(Route, "route", PlayerActService(session).Move(input.Cells, input.IsUseCBall))                         \
  ENTRY(RemoveBlocks, "remove-blocks", RemoveBlockService(session.Battle).RemoveSelectedBlock())               \
  ENTRY(NpcTurn, "npcs", NonPlayerCharacterActService(session).Act())                                          \
  ENTRY(GimmickTurn, "gimmicks", GimmickActService(session).Act(false))                                        \
  ENTRY(EnemyTurn, "enemies", EnemyActService(session).Act())                                                  \
  ENTRY(TurnEnd, "turn-end", TurnEndActService(session).Act())                                                 \
  ENTRY(PlayerSkill, "player-skill", UsePlayerActiveSkillService(session).Use(input.Count))                    \
  ENTRY(EquipmentSkill, "equipment-skill", UseEquipmentActiveSkillService(session).Use(input.Count))           \
  ENTRY(MemberSkill, "member-skill", UseMemberActiveSkillService(session).Use(input.CharacterId, input.Count)) \
  ENTRY(WaveAdvance, "wave-advance", WaveAdvanceService(session).Advance(false))                               \
  ENTRY(EmergencyAnswer, "emergency-answer", EmergencyWaveAnswerService(session).Answer(input.Answer))         \
  ENTRY(Continue, "continue", InGameContinueService::Revive(session.Battle, input.Count))                      \
  /* Takes nothing and runs no phase: it carries only what changed after the last phase. */                    \
  ENTRY(End, "end", (void)0)

// What may change in a battle between its phases, outside any of them, with its name in a record and where it lies in
// `battle`: a continue takes its nonce before it is sent, and the pilot sets the player's hit points to bring on a
// defeat. The input that follows such a change carries it, and a replay puts it in before that input's phase.
#define VANTLE_BATTLE_OUTSIDE_CHANGES(X)                                             \
  X(PendingContinueNonce, "nonce", std::string, battle.Status->PendingContinueNonce) \
  X(PlayerHitpoint, "hit-points", int, battle.PlayerCharacter->Hitpoint.Value)

enum class BattleEntry {
#define VANTLE_ENTRY_ENUM(entry, name, play) entry,
  VANTLE_BATTLE_ENTRIES(VANTLE_ENTRY_ENUM)
#undef VANTLE_ENTRY_ENUM
};

// Its name in a record.
std::string_view NameOf(BattleEntry entry);
// Every entry, in the table's order.
const std::vector<BattleEntry>& AllBattleEntries();

// One input: which entry point, and all that it takes.
struct BattleInput {
  BattleEntry Entry = BattleEntry::End;
  std::vector<PuzzleBoardPoint> Cells;  // A route's cells, or the one cell selected.
  ForcedRoute Forced;                   // The route that the tutorial forces, for a selection.
  bool IsUseCBall = false;
  bool Answer = false;  // Whether the player joins an emergency wave.
  int CharacterId = 0;  // A member's skill.
  int Count = 0;        // A skill's combo count, or the continue's number.
  // The C-Ball's remaining time in seconds, as the timer on the screen holds it when the input is made, where it has
  // changed since the last input: the time runs in real time, and the rules read it only as an input brings it.
  std::optional<float> CBallRemainingTime;
#define VANTLE_OUTSIDE_FIELD(member, name, type, place) std::optional<type> member;
  VANTLE_BATTLE_OUTSIDE_CHANGES(VANTLE_OUTSIDE_FIELD)
#undef VANTLE_OUTSIDE_FIELD

  bool operator==(const BattleInput&) const = default;

  // One line, such as "route 4,7 4,6 cball c-ball-time=2.75". FromText throws a DecodeError on any other.
  std::string ToText() const;
  static BattleInput FromText(std::string_view line);
};

// The C-Ball's remaining time as it stands now: the timer's where the battle has not yet been given it.
float CBallTimeNow(const Battle& battle);

// The inputs of one battle, kept as they come, each with a check of the battle as its phase left it. A battle holds
// one only in a development build, once it is set up.
class BattleInputLog {
 public:
  // `opening` is what the battle started from, as it stands at the end of its set-up; `checkOf` gives the check of a
  // battle at the end of a phase.
  BattleInputLog(const Battle& battle, std::string opening, std::function<std::string(const Battle&)> checkOf = {});

  const std::string& Opening() const { return opening; }
  const std::vector<BattleInput>& Inputs() const { return inputs; }
  // One for each input whose phase has ended, in their order; none without `checkOf`.
  const std::vector<std::string>& Checks() const { return checks; }

  // From an entry point, before its phase: an entry called inside a phase is part of that phase and is not kept.
  static void Note(Battle& battle, BattleInput input);
  // From the end of each outermost phase, whether it ended or threw.
  void PhaseEnded(const Battle& battle);
  // The phase of the last input threw, and the battle is as it was before it: the input is taken back.
  // Answers the C-Ball time that the input taken back brought, which must go with the next one instead.
  std::optional<float> PhaseUndone();
  // The inputs so far, and an end with what changed outside the phases after the last one, where anything did.
  std::vector<BattleInput> InputsToEnd(const Battle& battle) const;
  // The phases that ran on the battle with no input noted before them: changes that a replay cannot make. An entry
  // point that lost its note shows here.
  int UnnotedPhases() const { return unnotedPhases; }

 private:
  struct Outside {
#define VANTLE_OUTSIDE_VALUE(member, name, type, place) type member{};
    VANTLE_BATTLE_OUTSIDE_CHANGES(VANTLE_OUTSIDE_VALUE)
#undef VANTLE_OUTSIDE_VALUE
  };
  static Outside OutsideOf(const Battle& battle);
  // Gives the input what changed outside since the last phase; false when nothing did.
  bool NoteOutside(const Battle& battle, BattleInput& input) const;

  std::string opening;
  std::function<std::string(const Battle&)> checkOf;
  std::vector<BattleInput> inputs;
  std::vector<std::string> checks;
  Outside atLastPhaseEnd;
  Outside beforeLastInput;  // What atLastPhaseEnd was as the last input came, for an undo of its phase.
  bool isNoted = true;      // The set-up, in whose phase the log is made, is what the record starts from.
  int unnotedPhases = 0;
  bool isUndone = false;  // The phase that is ending was taken back with its input.
};

}  // namespace Vantle
