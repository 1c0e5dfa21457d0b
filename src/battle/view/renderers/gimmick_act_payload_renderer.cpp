/*
 * Replays the gimmick phase as a row of turns: the start actions, then each gimmick in its order,
 * and at the end the call to the screen. The same action renderers also play single floor
 * launches, which report through a handler of their own and leave the phase alone.
 */
#include "battle/view/renderers/gimmick_act_payload_renderer.h"

#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/renderers/battle_views.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(GimmickActPayloadRenderer)

void GimmickActPayloadRenderer::Bind(Binder& bind) {
  PhaseRendererBase::Bind(bind);
  BIND_FIELDS(actionRenderers);
}

void GimmickActPayloadRenderer::Render(const std::shared_ptr<GimmickActPayload>& payload) {
  std::vector turns{payload->StartActions};
  for (const GimmickPtr& gimmick : payload->ActionOrder) turns.push_back(payload->GetGimmickActions(gimmick));

  const auto renderTurn = [this](const auto& turn, const Handler<>& done) { RenderActions(turn, done); };
  const auto complete = [status = payload->Status] { CompletePhase(status, &BattleConductor::OnCompleteGimmickTurn); };
  // The turns are captured by value, because the routine goes on after Render has returned.
  AfterOneFrame([=] { OneAfterAnother(turns, renderTurn, complete); });
}

void GimmickActPayloadRenderer::RenderLaunchFloorGimmick(const std::shared_ptr<GimmickActions>& gimmickActions) {
  RenderActions(gimmickActions, {this, &GimmickActPayloadRenderer::CompleteLaunchFloorGimmick});
}

void GimmickActPayloadRenderer::RenderActions(const std::shared_ptr<GimmickActions>& gimmickActions,
                                              const Handler<>& then) const {
  // A turn without actions passes at once, so the row of turns does not stop there.
  if (!gimmickActions) return then();
  RenderInOrder(actionRenderers, gimmickActions->Actions, then);
}

void ShowFloorGimmickLaunch(const std::shared_ptr<GimmickActions>& gimmickActions, const Handler<>& then) {
  GimmickActPayloadRenderer& renderer = *Views().gimmickActPayloadRenderer;
  // Listens before the launch starts, since null actions complete inside the call below.
  OnNext(renderer.OnCompleteRenderLaunchFloorGimmickHandler, then);
  renderer.RenderLaunchFloorGimmick(gimmickActions);
}

}  // namespace Vantle
