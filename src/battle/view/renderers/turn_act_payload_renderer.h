// The end of a turn: the turn counter, the warning that the penalty is near, and the penalty.
#pragma once

#include "battle/view/renderers/action_renderer.h"
#include "battle/view/renderers/phase_renderer_base.h"

namespace Vantle {

struct TurnActPayload;

class TurnActPayloadRenderer : public PhaseRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const std::shared_ptr<TurnActPayload>& payload);

 private:
  static void Complete(WaveAdvanceStatus status);

  std::vector<Ref<TurnActionRendererBase>> actionRenderers;
};

}  // namespace Vantle
