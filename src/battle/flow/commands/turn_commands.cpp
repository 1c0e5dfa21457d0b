// The phases of a turn, in their order, and the player's own: what each command does under its phase.
#include "base/planted_fault.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/turn/player_turn_service.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/actions/actor_planner.h"
#include "battle/rules/actions/enemy_select_use_skill_service.h"
#include "battle/rules/board/board_moves.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_actions_factory.h"

namespace Vantle {
namespace {

// TurnEnd tests for equality, so the warning comes at exactly three turns left and not again at
// two or one.
constexpr int PenaltyWarningTurns = 3;

// A test may have the enemies' phase break off after the first of them has acted.
template <class Planner, class Payload>
std::shared_ptr<Payload> PlayActorPhase(BattleSession& session, const CharacterList& actors, bool mayBreakOff) {
  const CurrentBattle battle(session.Battle);
  auto payload = std::make_shared<Payload>();
  // The loop runs over the payload's order, not the field's list, so who acts when is settled
  // before the first action can change the field.
  payload->ActionOrder = actors;
  for (const auto& actor : payload->ActionOrder) {
    // The loop does not pass over an actor that fell earlier in the phase; what such a one does is
    // up to Create.
    payload->Actions[actor] = Planner(session.Battle.Random, battle.Player, battle.Field).Create(actor);
    if (mayBreakOff && actor == payload->ActionOrder.front()) PlantedFaults::FireIfPlanted(FaultKind::Battle);
  }
  // The fallen leave after the last actor but before Advance, so that the wave is judged on a
  // field without them.
  battle.Field->RemoveDeadEnemies();
  battle.Field->RemoveDeadNonPlayerCharacters();
  payload->Status = WaveAdvanceService(session).Advance(false);
  return payload;
}

void RemoveTheFallen(PuzzleField& field) {
  field.RemoveDeadEnemies();
  field.RemoveDeadNonPlayerCharacters();
}

}  // namespace

void TurnStart::Execute(BattleSession& session) const {
  const CurrentBattle current(session.Battle);
  // Both loops share the battle's random source, enemies first; swapping them would deal the
  // numbers out differently wherever a choice draws.
  const EnemySelectUseSkillService skillChoice(session.Battle.Random);
  for (const auto& enemy : current.Field->Enemies) skillChoice.Select(enemy);
  for (const auto& npc : current.Field->NonPlayerCharacters) skillChoice.Select(npc);
}

PlayerTurnStart::Result PlayerTurnStart::Execute(BattleSession& session) const {
  return PlayerTurnStartService(session).Execute();
}

Sleeping::Result Sleeping::Execute(BattleSession& session) const {
  // Sleeping is a player's turn with an empty route. It goes straight to the service, because
  // WalkRoute answers an empty route with null and plays no turn.
  return PlayerTurnService(session, {}, false).Execute();
}

SelectionPreview SelectBlock::Query(const Battle& battle) const {
  return BoardMoves::PreviewSelect(battle, Cell, Forced);
}

SelectBlock::Result SelectBlock::Execute(BattleSession& session) const {
  return BoardMoves::Select(session.Battle, Cell, Forced, IsUseCBall);
}

CommandCheck DeselectBlock::Query(const Battle& battle) const {
  // With a single block selected the answer is no: taking back needs two, so that one remains. No
  // board also means no.
  return {battle.Board && battle.Board->SelectedBlocks.size() >= 2};
}

DeselectBlock::Result DeselectBlock::Execute(BattleSession& session) const {
  return BoardMoves::Deselect(session.Battle, Forced, IsUseCBall);
}

ClearSelection::Result ClearSelection::Execute(BattleSession& session) const {
  return BoardMoves::ClearSelection(session.Battle);
}

RoutePreview WalkRoute::Query(const Battle& battle) const {
  // The order of the tests matters: Cells must be known to be filled before front(), and the
  // player to exist before its position is read. A route starts on the player's own cell, so for a
  // player on cell A the route A, B may run, while B alone may not.
  const bool mayRun = BattleGoesOn(battle) && !Cells.empty() && battle.PlayerCharacter &&
                      Cells.front() == battle.PlayerCharacter->Position;
  return {.MayRun = mayRun, .Reach = mayRun ? Cells : std::vector<PuzzleBoardPoint>()};
}

WalkRoute::Result WalkRoute::Execute(BattleSession& session) const {
  if (Cells.empty()) return nullptr;
  return PlayerTurnService(session, Cells, IsUseCBall).Execute();
}

RemoveBlocks::Result RemoveBlocks::Execute(BattleSession& session) const {
  return BoardMoves::RemoveSelectedBlocks(session.Battle);
}

NpcTurn::Result NpcTurn::Execute(BattleSession& session) const {
  return PlayActorPhase<NonPlayerCharacterActionsFactory, NpcActPayload>(
      session, CurrentBattle(session.Battle).Field->NonPlayerCharacters, false);
}

GimmickTurn::Result GimmickTurn::Execute(BattleSession& session) const {
  Battle& battle = session.Battle;
  const CharacterPtr player = InGamePlayerCharacterRepository(battle).PlayerCharacter();
  const FieldPtr field = PuzzleFieldRepository(battle).Current();
  GimmickList gimmicks = Deref(field).GetAllGimmick();
  // The start actions of all gimmicks are created before the first gimmick has its main action,
  // from the same list that the loop then walks.
  auto startActions = GimmickActionsFactory(battle.Random, player, field).CreateTurnStartActions(gimmicks);

  GimmickActPayload::ActionsByGimmick actions;
  for (const GimmickPtr& gimmick : gimmicks) {
    actions.Set(gimmick, GimmickActionsFactory(battle.Random, player, field).Create(gimmick));
    RemoveTheFallen(*field);  // So that the next gimmick cannot pick the fallen.
  }
  const WaveAdvanceStatus status = WaveAdvanceService(session).Advance(false);
  return std::make_shared<GimmickActPayload>(status, std::move(gimmicks), std::move(startActions), std::move(actions));
}

EnemyTurn::Result EnemyTurn::Execute(BattleSession& session) const {
  return PlayActorPhase<EnemyCharacterActionsFactory, EnemyActPayload>(
      session, CurrentBattle(session.Battle).Field->Enemies, true);
}

TurnEnd::Result TurnEnd::Execute(BattleSession& session) const {
  const CurrentBattle battle(session.Battle);
  auto payload = std::make_shared<TurnActPayload>();
  payload->Actions.push_back(ExecuteRecord<TurnCountAction>(battle.Status));
  // Read after TurnCountAction has run, so that the number takes in what the action did to the
  // status. Three leads to the warning, two or one to nothing, zero or less to the penalty; one
  // turn end never brings both.
  const int turnsLeft = battle.Status->RemainingWaveTurnCount();
  // The warning is spoken by a member drawn at random; a team of the player alone has nobody to speak it, and draws
  // nothing.
  if (turnsLeft == PenaltyWarningTurns && !battle.Team->Members.empty()) {
    payload->Actions.push_back(ExecuteRecord<WarningTurnPenaltyAction>(session.Battle.Random, battle.Team->Members));
  }
  // There is no lower bound, so every further turn end that finds zero or less adds the penalty
  // again.
  if (turnsLeft <= 0) payload->Actions.push_back(ExecuteRecord<TurnPenaltyAction>(battle.Player));
  payload->Status = WaveAdvanceService(session).Advance(true);
  return payload;
}

}  // namespace Vantle
