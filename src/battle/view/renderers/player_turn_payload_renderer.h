// The player's phase: the walk, the charge skills, the cooperation attack, the reactions and the skill gauges.
#pragma once

#include <memory>
#include <vector>

#include "battle/view/renderers/phase_renderer_base.h"

namespace Vantle {

struct PlayerTurnPayload;

class PlayerTurnPayloadRenderer : public PhaseRendererBase {
 public:
  // The payload's three action lists are empty once they have been played.
  void Render(const std::shared_ptr<PlayerTurnPayload>& payload);

 private:
  using PayloadPtr = std::shared_ptr<PlayerTurnPayload>;

  void RenderActions(const PayloadPtr& payload);
  void RenderReactions(const PayloadPtr& payload);
  void RenderSkillGauges(const PayloadPtr& payload);
  static void Complete(const PlayerTurnPayload& payload);
};

}  // namespace Vantle
