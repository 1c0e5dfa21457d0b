#include "battle/flow/turn/turn_services.h"

#include "base/planted_fault.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/turn/player_turn_service.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/actions/actor_planner.h"
#include "battle/rules/actions/enemy_select_use_skill_service.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/current_battle.h"

namespace Vantle {
namespace {

constexpr int PenaltyWarningTurns = 3;

// A test may have the enemies' phase break off after the first of them has acted.
template <class Planner, class Payload>
std::shared_ptr<Payload> PlayActorPhase(BattleSession& session, const CharacterList& actors, bool mayBreakOff) {
  const CurrentBattle battle(session.Battle);
  auto payload = std::make_shared<Payload>();
  payload->ActionOrder = actors;
  for (const auto& actor : payload->ActionOrder) {
    payload->Actions[actor] = Planner(session.Battle.Random, battle.Player, battle.Field).Create(actor);
    if (mayBreakOff && actor == payload->ActionOrder.front()) PlantedFaults::FireIfPlanted(FaultKind::Battle);
  }
  battle.Field->RemoveDeadEnemies();
  battle.Field->RemoveDeadNonPlayerCharacters();
  payload->Status = WaveAdvanceService(session).Advance(false);
  return payload;
}

}  // namespace

void TurnStartActService::Act() const {
  return BattlePhase::RunInput(*battle, {.Entry = BattleEntry::TurnStart}, [&]() -> void {
    const CurrentBattle current(*battle);
    const EnemySelectUseSkillService skillChoice(battle->Random);
    for (const auto& enemy : current.Field->Enemies) skillChoice.Select(enemy);
    for (const auto& npc : current.Field->NonPlayerCharacters) skillChoice.Select(npc);
  });
}

std::shared_ptr<PlayerTurnPayload> PlayerActStartService::Start() const {
  return BattlePhase::RunInput(
      session->Battle, {.Entry = BattleEntry::PlayerTurnStart},
      [&]() -> std::shared_ptr<PlayerTurnPayload> { return PlayerTurnStartService(*session).Execute(); });
}

std::shared_ptr<PlayerTurnPayload> PlayerActService::Move(const std::vector<PuzzleBoardPoint>& route,
                                                          bool isUseCBall) const {
  return BattlePhase::RunInput(session->Battle, {.Entry = BattleEntry::Route, .Cells = route, .IsUseCBall = isUseCBall},
                               [&]() -> std::shared_ptr<PlayerTurnPayload> {
                                 if (route.empty()) return nullptr;
                                 return PlayerTurnService(*session, route, isUseCBall).Execute();
                               });
}

std::shared_ptr<PlayerTurnPayload> PlayerActService::Sleeping() const {
  return BattlePhase::RunInput(
      session->Battle, {.Entry = BattleEntry::Sleeping},
      [&]() -> std::shared_ptr<PlayerTurnPayload> { return PlayerTurnService(*session, {}, false).Execute(); });
}

std::shared_ptr<NpcActPayload> NonPlayerCharacterActService::Act() const {
  return BattlePhase::RunInput(session->Battle, {.Entry = BattleEntry::NpcTurn},
                               [&]() -> std::shared_ptr<NpcActPayload> {
                                 return PlayActorPhase<NonPlayerCharacterActionsFactory, NpcActPayload>(
                                     *session, CurrentBattle(session->Battle).Field->NonPlayerCharacters, false);
                               });
}

std::shared_ptr<EnemyActPayload> EnemyActService::Act() const {
  return BattlePhase::RunInput(session->Battle, {.Entry = BattleEntry::EnemyTurn},
                               [&]() -> std::shared_ptr<EnemyActPayload> {
                                 return PlayActorPhase<EnemyCharacterActionsFactory, EnemyActPayload>(
                                     *session, CurrentBattle(session->Battle).Field->Enemies, true);
                               });
}

std::shared_ptr<TurnActPayload> TurnEndActService::Act() const {
  return BattlePhase::RunInput(
      session->Battle, {.Entry = BattleEntry::TurnEnd}, [&]() -> std::shared_ptr<TurnActPayload> {
        const CurrentBattle battle(session->Battle);
        auto payload = std::make_shared<TurnActPayload>();
        payload->Actions.push_back(ExecuteRecord<TurnCountAction>(battle.Status));
        const int turnsLeft = battle.Status->RemainingWaveTurnCount();
        // The warning is spoken by a member drawn at random; a team of the player alone has nobody to speak it, and
        // draws nothing.
        if (turnsLeft == PenaltyWarningTurns && !battle.Team->Members.empty()) {
          payload->Actions.push_back(
              ExecuteRecord<WarningTurnPenaltyAction>(session->Battle.Random, battle.Team->Members));
        }
        if (turnsLeft <= 0) payload->Actions.push_back(ExecuteRecord<TurnPenaltyAction>(battle.Player));
        payload->Status = WaveAdvanceService(*session).Advance(true);
        return payload;
      });
}

}  // namespace Vantle
