/*
 * Plays back the recorded turns of one side's phase. RenderPhase waits a frame, walks the
 * payload's ActionOrder and hands each actor's actions to RenderTurn, where callbacks chain an
 * action, its reactions and the next action. The two leaf classes differ in the payload type and
 * in the conductor method that hears of the end.
 */
#include "battle/view/renderers/actor_act_payload_renderers.h"

#include "battle/flow/turn/turn_payloads.h"
#include "battle/rules/actions/actor_records.h"
#include "battle/view/battle_conductor.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(NpcActPayloadRenderer)
VANTLE_COMPONENT(EnemyActPayloadRenderer)

void ActorActPayloadRenderer::Bind(Binder& bind) {
  PhaseRendererBase::Bind(bind);
  BIND_FIELDS(actionRenderers);
}

void ActorActPayloadRenderer::RenderPhase(const std::shared_ptr<ActorPhasePayload>& payload, ScreenCall continuation) {
  // Holds the payload by value, because the callbacks run long after RenderPhase has returned.
  const auto renderActor = [this, payload](const CharacterPtr& actor, const Handler<>& done) {
    RenderTurn(payload->Actions.Get(actor), done);
  };
  const auto complete = [status = payload->Status, continuation] { CompletePhase(status, continuation); };
  AfterOneFrame([=] { OneAfterAnother(payload->ActionOrder, renderActor, complete); });
}

void ActorActPayloadRenderer::RenderTurn(const std::shared_ptr<ActorActions>& turn, const Handler<>& then) {
  // An actor in ActionOrder may have no actions recorded. It is skipped, but `then` must still be
  // called, or the phase would stop here.
  if (!turn) return then();
  const auto renderWithReactions = [this](const std::shared_ptr<ActorActionBase>& action, const Handler<>& done) {
    RenderAction(actionRenderers, action, [action, done] {
      ShowReactions(action->StartUncontrollableEnemies, action->DamagedTargets, action->DeadTargets, done);
    });
  };
  // Gimmicks destroyed during the turn stay until its last action has been shown, and go before
  // the next actor starts.
  OneAfterAnother(turn->Actions, renderWithReactions, [turn, then] {
    for (const auto& action : turn->Actions) RemoveLostGimmicks(action->DeadGimmicks);
    then();
  });
}

void NpcActPayloadRenderer::Render(const std::shared_ptr<NpcActPayload>& payload) {
  RenderPhase(payload, &BattleConductor::OnCompleteNonPlayerCharacterTurn);
}

void EnemyActPayloadRenderer::Render(const std::shared_ptr<EnemyActPayload>& payload) {
  RenderPhase(payload, &BattleConductor::OnCompleteEnemyCharacterTurn);
}

}  // namespace Vantle
