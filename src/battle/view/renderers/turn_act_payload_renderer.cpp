/*
 * Plays the records at the end of a turn one after another and then reports to the conductor. Each
 * action renderer handles one record type and must signal completion, either at once or after a
 * pause, for the next record to start. When the list is done, the payload's wave status decides
 * whether the phase is completed or only a warning is logged.
 */
#include "battle/view/renderers/turn_act_payload_renderer.h"

#include "base/log.h"
#include "battle/flow/turn/turn_payloads.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_navigation.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/shown_character.h"
#include "engine/layout/binder.h"

namespace Vantle {

class TurnCountActionRenderer final : public TurnActionRendererBase {
 public:
  std::string_view ActionName() const override { return TurnCountAction::RecordName; }

  void Render(const ActionPtr& action) override {
    Views().footer->SetTurnCount(static_cast<const TurnCountAction&>(*action).TurnCount);
    // The counter changes without an animation, so no pause is needed.
    OnComplete();
  }
};

class WarningTurnPenaltyActionRenderer final : public TurnActionRendererBase {
 public:
  std::string_view ActionName() const override { return WarningTurnPenaltyAction::RecordName; }

  void Render(const ActionPtr& /*action*/) override {
    InGameNavigation::Request(NavigationTimingType::WarningTurnPenalty);
    // Nothing reports back when the message has been read, so a fixed two seconds stand in for it.
    CompleteAfter(ReadingTime);
  }

 private:
  static constexpr float ReadingTime = 2.0f;
};

class TurnPenaltyActionRenderer final : public TurnActionRendererBase {
 public:
  std::string_view ActionName() const override { return TurnPenaltyAction::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& penalty = static_cast<const TurnPenaltyAction&>(*action);
    // With a null damage there is no hit to see, but the half-second hold still passes before
    // completion.
    ShownCharacter(penalty.PlayerCharacter).ShowHit(penalty.Damage);
    CompleteAfter(HoldTime);
  }

 private:
  static constexpr float HoldTime = 0.5f;
};

VANTLE_COMPONENT(TurnCountActionRenderer)
VANTLE_COMPONENT(WarningTurnPenaltyActionRenderer)
VANTLE_COMPONENT(TurnPenaltyActionRenderer)
VANTLE_COMPONENT(TurnActPayloadRenderer)

void TurnActPayloadRenderer::Bind(Binder& bind) {
  PhaseRendererBase::Bind(bind);
  BIND_FIELDS(actionRenderers);
}

void TurnActPayloadRenderer::Render(const std::shared_ptr<TurnActPayload>& payload) {
  // Only the status is copied into the final step, which therefore does not depend on the payload
  // still being there.
  RenderInOrder(actionRenderers, payload->Actions, [status = payload->Status] { Complete(status); });
}

// The enemies' phase has already reported a finished wave, and a turn cannot end twice.
void TurnActPayloadRenderer::Complete(WaveAdvanceStatus status) {
  if (status == WaveAdvanceStatus::ConfirmEmergencyWave) return Log::Warning("Not Found:ConfirmEmergencyWave");
  if (status == WaveAdvanceStatus::TurnEnd) return Log::Warning("Not Found:TurnEnd");
  CompletePhase(status, &BattleConductor::OnCompleteTurnEnd);
}

}  // namespace Vantle
