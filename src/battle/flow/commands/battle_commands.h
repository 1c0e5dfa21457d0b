// Every input of a battle, each a command of its own: exactly what that input takes, the words that it is written in a
// battle's record (its Words list, which reads and writes it), a query that says whether it may run and what it would
// change without changing anything, and an execute that runs under the phase that Issue (battle_command.h) opens.
//
//   command            record              fields
//   TurnStart          turn-start          -
//   PlayerTurnStart    player-turn-start   -
//   Sleeping           sleeping            -
//   SelectBlock        select              Cell, Forced, IsUseCBall
//   DeselectBlock      deselect            Forced, IsUseCBall
//   ClearSelection     clear-selection     -
//   WalkRoute          route               Cells, IsUseCBall
//   RemoveBlocks       remove-blocks       -
//   NpcTurn            npcs                -
//   GimmickTurn        gimmicks            -
//   EnemyTurn          enemies             -
//   TurnEnd            turn-end            -
//   PlayerSkill        player-skill        Count
//   EquipmentSkill     equipment-skill     Count
//   MemberSkill        member-skill        Member, Count
//   WaveAdvance        wave-advance        -
//   EmergencyAnswer    emergency-answer    Join
//   ContinueAsked      continue-nonce      Nonce
//   Continue           continue            Count
//   SetHitpoints       hit-points          Hitpoints
//
// and each also CBallTime (BattleCommandBase). A new input is a type here, a row of BattleCommand and its execute.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_payloads.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/board/board_moves.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/battle_enums.h"

namespace Vantle {

struct BattleSession;

// Whether a command may run on the battle as it stands.
struct CommandCheck {
  bool MayRun = false;
};

// What a skill would do if it were used now: whether its gauge lets it, and whom it would aim at.
struct SkillPreview {
  bool MayRun = false;
  CharacterList Targets;
};

// What every input brings beside its own fields: the C-Ball's remaining time in seconds as the timer on the screen
// held it when the input was made, where it has changed since the last input. The time runs in real time, outside the
// rules, which see it only as a command brings it.
struct BattleCommandBase {
  std::optional<float> CBallTime;
  bool operator==(const BattleCommandBase&) const = default;
};

// The battle is set up, and neither won nor lost.
bool BattleGoesOn(const Battle& battle);

// A command that takes nothing but the battle: a phase of the turn that the screen starts.
template <class Payload>
struct PhaseCommand : BattleCommandBase {
  using Result = Payload;
  template <class V>
  void Words(V&) {}
  CommandCheck Query(const Battle& battle) const { return {BattleGoesOn(battle)}; }
  bool operator==(const PhaseCommand&) const = default;
};

// Every enemy, then every NPC, chooses its skill for the turn.
struct TurnStart : PhaseCommand<void> {
  static constexpr std::string_view Name = "turn-start";
  void Execute(BattleSession& session) const;
};

// The floor gimmicks and the item under the player take effect.
struct PlayerTurnStart : PhaseCommand<std::shared_ptr<PlayerTurnPayload>> {
  static constexpr std::string_view Name = "player-turn-start";
  Result Execute(BattleSession& session) const;
};

// In place of a route while the player sleeps.
struct Sleeping : PhaseCommand<std::shared_ptr<PlayerTurnPayload>> {
  static constexpr std::string_view Name = "sleeping";
  Result Execute(BattleSession& session) const;
};

// Adds the block at a cell to the route being drawn.
struct SelectBlock : BattleCommandBase {
  static constexpr std::string_view Name = "select";
  using Result = std::shared_ptr<SelectBlockPayload>;

  PuzzleBoardPoint Cell;
  ForcedRoute Forced;  // The only cells that the tutorial lets the route use.
  bool IsUseCBall = false;
  template <class V>
  void Words(V& words) {
    words("", Cell);
    words("forced", Forced);
    words("cball", IsUseCBall);
  }
  bool operator==(const SelectBlock&) const = default;

  SelectionPreview Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

// Takes the last block of the route back. Null unless two blocks are selected.
struct DeselectBlock : BattleCommandBase {
  static constexpr std::string_view Name = "deselect";
  using Result = std::shared_ptr<DeselectBlockPayload>;

  ForcedRoute Forced;
  bool IsUseCBall = false;
  template <class V>
  void Words(V& words) {
    words("forced", Forced);
    words("cball", IsUseCBall);
  }
  bool operator==(const DeselectBlock&) const = default;

  // The route must hold a block beside the player's own.
  CommandCheck Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

struct ClearSelection : PhaseCommand<std::shared_ptr<ClearSelectBlockPayload>> {
  static constexpr std::string_view Name = "clear-selection";
  Result Execute(BattleSession& session) const;
};

// What a walk would cover: the cells of its route, from the player's own.
struct RoutePreview {
  bool MayRun = false;  // The route starts on the player's cell.
  std::vector<PuzzleBoardPoint> Reach;
};

// The player walks the route, which starts on the player's cell. Null for an empty one.
struct WalkRoute : BattleCommandBase {
  static constexpr std::string_view Name = "route";
  using Result = std::shared_ptr<PlayerTurnPayload>;

  std::vector<PuzzleBoardPoint> Cells;
  bool IsUseCBall = false;
  template <class V>
  void Words(V& words) {
    words("", Cells);
    words("cball", IsUseCBall);
  }
  bool operator==(const WalkRoute&) const = default;

  RoutePreview Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

// Removes the walked route's blocks and fills the board again. Null when nothing is selected.
struct RemoveBlocks : PhaseCommand<std::shared_ptr<RemoveBlockPayload>> {
  static constexpr std::string_view Name = "remove-blocks";
  Result Execute(BattleSession& session) const;
};

struct NpcTurn : PhaseCommand<std::shared_ptr<NpcActPayload>> {
  static constexpr std::string_view Name = "npcs";
  Result Execute(BattleSession& session) const;
};

// Every gimmick counts a turn and may launch.
struct GimmickTurn : PhaseCommand<std::shared_ptr<GimmickActPayload>> {
  static constexpr std::string_view Name = "gimmicks";
  Result Execute(BattleSession& session) const;
};

struct EnemyTurn : PhaseCommand<std::shared_ptr<EnemyActPayload>> {
  static constexpr std::string_view Name = "enemies";
  Result Execute(BattleSession& session) const;
};

// Counts the turn, warns when three are left, and deals the penalty when none is.
struct TurnEnd : PhaseCommand<std::shared_ptr<TurnActPayload>> {
  static constexpr std::string_view Name = "turn-end";
  Result Execute(BattleSession& session) const;
};

// The player's own active skill, `Count` its place in the current chain from 1. Null while its gauge is not full.
struct PlayerSkill : BattleCommandBase {
  static constexpr std::string_view Name = "player-skill";
  using Result = std::shared_ptr<PlayerActiveSkillResultPayload>;

  int Count = 0;
  template <class V>
  void Words(V& words) {
    words("count", Count);
  }
  bool operator==(const PlayerSkill&) const = default;

  SkillPreview Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

// The skill of the player's equipment. Null while its gauge is not full.
struct EquipmentSkill : BattleCommandBase {
  static constexpr std::string_view Name = "equipment-skill";
  using Result = std::shared_ptr<EquipmentActiveSkillResultPayload>;

  int Count = 0;
  template <class V>
  void Words(V& words) {
    words("count", Count);
  }
  bool operator==(const EquipmentSkill&) const = default;

  SkillPreview Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

// A member's active skill, the member named by its user character id. Null while its gauge is not full; throws when
// the team has no such member, or the member no skill.
struct MemberSkill : BattleCommandBase {
  static constexpr std::string_view Name = "member-skill";
  using Result = std::shared_ptr<MemberActiveSkillResultPayload>;

  int Member = 0;
  int Count = 0;
  template <class V>
  void Words(V& words) {
    words("member", Member);
    words("count", Count);
  }
  bool operator==(const MemberSkill&) const = default;

  SkillPreview Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

// The check that ends a phase, asked on its own where the screen goes on after the wave.
struct WaveAdvance : PhaseCommand<WaveAdvanceStatus> {
  static constexpr std::string_view Name = "wave-advance";
  Result Execute(BattleSession& session) const;
};

// Joining moves the battle on to the emergency wave; declining completes it as it stands.
struct EmergencyAnswer : BattleCommandBase {
  static constexpr std::string_view Name = "emergency-answer";
  using Result = WaveAdvanceStatus;

  bool Join = false;
  template <class V>
  void Words(V& words) {
    words("join", Join);
  }
  bool operator==(const EmergencyAnswer&) const = default;

  // An emergency wave is on offer.
  CommandCheck Query(const Battle& battle) const;
  Result Execute(BattleSession& session) const;
};

// The nonce under which the fallen player's continue is asked of the server, kept with the battle so that a resumed
// one asks again under the same; an empty one drops it, where the server refused and the player decides afresh.
struct ContinueAsked : BattleCommandBase {
  static constexpr std::string_view Name = "continue-nonce";
  using Result = void;

  std::string Nonce;
  template <class V>
  void Words(V& words) {
    words("nonce", Nonce);
  }
  bool operator==(const ContinueAsked&) const = default;

  // The player has fallen.
  CommandCheck Query(const Battle& battle) const;
  void Execute(BattleSession& session) const;
};

// What a continue that the server has booked does: the player stands again, its ailments and buffs gone, with its
// gauges refilled by the continue's number.
struct Continue : BattleCommandBase {
  static constexpr std::string_view Name = "continue";
  using Result = void;

  int Count = 0;
  template <class V>
  void Words(V& words) {
    words("count", Count);
  }
  bool operator==(const Continue&) const = default;

  // The player has fallen.
  CommandCheck Query(const Battle& battle) const;
  void Execute(BattleSession& session) const;
};

// Sets the player's hit points: the pilot's way to bring on a defeat, or to keep the player up through a long battle.
struct SetHitpoints : BattleCommandBase {
  static constexpr std::string_view Name = "hit-points";
  using Result = void;

  int Hitpoints = 0;
  template <class V>
  void Words(V& words) {
    words("", Hitpoints);
  }
  bool operator==(const SetHitpoints&) const = default;

  CommandCheck Query(const Battle& battle) const;
  void Execute(BattleSession& session) const;
};

}  // namespace Vantle
