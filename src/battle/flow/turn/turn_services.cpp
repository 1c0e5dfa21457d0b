/*
 * Translates each phase of a turn into its command and hands back what issuing it returns. The
 * services keep nothing but the session, so the order of the phases rests with the caller.
 */
#include "battle/flow/turn/turn_services.h"

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

void TurnStartActService::Act() const { Issue(*session, TurnStart{}); }

std::shared_ptr<PlayerTurnPayload> PlayerActStartService::Start() const { return Issue(*session, PlayerTurnStart{}); }

std::shared_ptr<PlayerTurnPayload> PlayerActService::Move(const std::vector<PuzzleBoardPoint>& route,
                                                          bool isUseCBall) const {
  return Issue(*session, WalkRoute{.Cells = route, .IsUseCBall = isUseCBall});
}

// The qualified name is needed because inside this class plain Sleeping means the method, not the
// command.
std::shared_ptr<PlayerTurnPayload> PlayerActService::Sleeping() const { return Issue(*session, Vantle::Sleeping{}); }

std::shared_ptr<NpcActPayload> NonPlayerCharacterActService::Act() const { return Issue(*session, NpcTurn{}); }

std::shared_ptr<EnemyActPayload> EnemyActService::Act() const { return Issue(*session, EnemyTurn{}); }

std::shared_ptr<TurnActPayload> TurnEndActService::Act() const { return Issue(*session, TurnEnd{}); }

}  // namespace Vantle
