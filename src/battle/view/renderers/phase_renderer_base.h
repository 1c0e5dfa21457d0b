// What the renderers of a turn's phases share. Each replays one payload and ends with exactly one call to the screen.
#pragma once

#include "battle/rules/battle_types.h"
#include "core/enums/battle_enums.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class BattleConductor;

class PhaseRendererBase : public PayloadRendererBase {
 protected:
  using ScreenCall = void (BattleConductor::*)();

  void AfterOneFrame(Handler<> then);

  // First the bosses turn uncontrollable, and then the damaged fall or return to idle, each group side by side. Only
  // those in `mayFall` do fall: one who dies later in the phase already has no hit points left.
  static void ShowReactions(const CharacterList& startUncontrollableEnemies, const CharacterList& damagedTargets,
                            const CharacterList& mayFall, const Handler<>& then);
  static void RemoveLostGimmicks(const GimmickList& gimmicks);
  // Brings the gauges to the rules' values and calls the screen: `continuation` if the wave simply goes on.
  static void CompletePhase(WaveAdvanceStatus status, ScreenCall continuation);
};

}  // namespace Vantle
