// The gimmick phase, and the launches of floor gimmicks that characters step on in the other phases.
#pragma once

#include "battle/view/renderers/action_renderer.h"
#include "battle/view/renderers/phase_renderer_base.h"

namespace Vantle {

class GimmickActPayload;
struct GimmickActions;

class GimmickActPayloadRenderer : public PhaseRendererBase {
 public:
  void Bind(Binder& bind) override;

  void Render(const std::shared_ptr<GimmickActPayload>& payload);
  void RenderLaunchFloorGimmick(const std::shared_ptr<GimmickActions>& gimmickActions);
  void CompleteLaunchFloorGimmick() const { OnCompleteRenderLaunchFloorGimmickHandler(); }

  Handler<> OnCompleteRenderLaunchFloorGimmickHandler;

 private:
  void RenderActions(const std::shared_ptr<GimmickActions>& gimmickActions, const Handler<>& then) const;

  std::vector<Ref<GimmickActionRendererBase>> actionRenderers;
};

// For the renderer of a character's step.
void ShowFloorGimmickLaunch(const std::shared_ptr<GimmickActions>& gimmickActions, const Handler<>& then);

}  // namespace Vantle
