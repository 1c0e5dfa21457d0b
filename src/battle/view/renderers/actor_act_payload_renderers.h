// The NPCs' phase and the enemies': one actor after another, with the reactions after each of its records.
#pragma once

#include "battle/view/renderers/action_renderer.h"
#include "battle/view/renderers/phase_renderer_base.h"

namespace Vantle {

struct ActorActions;
struct ActorPhasePayload;
struct EnemyActPayload;
struct NpcActPayload;

class ActorActPayloadRenderer : public PhaseRendererBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  void RenderPhase(const std::shared_ptr<ActorPhasePayload>& payload, ScreenCall continuation);

 private:
  void RenderTurn(const std::shared_ptr<ActorActions>& turn, const Handler<>& then);

  std::vector<Ref<ActorActionRendererBase>> actionRenderers;
};

class NpcActPayloadRenderer : public ActorActPayloadRenderer {
 public:
  void Render(const std::shared_ptr<NpcActPayload>& payload);
};

class EnemyActPayloadRenderer : public ActorActPayloadRenderer {
 public:
  void Render(const std::shared_ptr<EnemyActPayload>& payload);
};

}  // namespace Vantle
