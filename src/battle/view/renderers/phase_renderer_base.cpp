/*
 * Holds the steps that the phases have in common: waiting a frame, playing the reactions to
 * damage, clearing broken gimmicks and handing over to the screen. CompletePhase belongs at the
 * end of a phase, because its call to the screen moves the battle on.
 */
#include "battle/view/renderers/phase_renderer_base.h"

#include <algorithm>

#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/enemy_reaction_renderers.h"
#include "battle/view/renderers/shown_character.h"

namespace Vantle {
namespace {

// Takes the handler by value, so that the routine owns it while it waits for the frame.
Routine CallNextFrame(Handler<> then) {
  co_await NextFrame();
  then();
}

void ReactToDamage(const CharacterPtr& target, bool mayFall, const Handler<>& then) {
  // A target without a reaction must still continue, or its group would never be counted to the
  // end.
  if (!target->IsEnemy() && !target->IsNonPlayer()) return then();
  if (mayFall && target->IsEnemy()) return ShowEnemyDamaged(target, then);
  const ShownCharacter shown(target);
  // An enemy gets this far only when it may not fall, and so returns to idle even with 0 hit
  // points.
  if (mayFall && target->Hitpoint.Value < 1) return shown.Fall(then);
  shown.ResetAnimation();
  then();
}

}  // namespace

void PhaseRendererBase::AfterOneFrame(Handler<> then) { StartRoutine(CallNextFrame(std::move(then))); }

void PhaseRendererBase::ShowReactions(const CharacterList& startUncontrollableEnemies,
                                      const CharacterList& damagedTargets, const CharacterList& mayFall,
                                      const Handler<>& then) {
  // Keeps its own copy of the list, since the damaged may react long after ShowReactions has
  // returned.
  const auto react = [mayFall](const CharacterPtr& target, const Handler<>& done) {
    ReactToDamage(target, std::ranges::find(mayFall, target) != mayFall.end(), done);
  };
  SideBySide(startUncontrollableEnemies, ShowUncontrollableStart, [=] { SideBySide(damagedTargets, react, then); });
}

void PhaseRendererBase::RemoveLostGimmicks(const GimmickList& gimmicks) {
  for (const GimmickPtr& gimmick : gimmicks) {
    if (gimmick->IsBroken()) Views().RemoveGimmick(gimmick);
  }
}

void PhaseRendererBase::CompletePhase(WaveAdvanceStatus status, ScreenCall continuation) {
  Views().hitpointGauges->MatchRules();
  BattleConductor& screen = *Views().inGameScreen;
  switch (status) {
    // The only status that uses the continuation; the others each have a fixed call.
    case WaveAdvanceStatus::None: return (screen.*continuation)();
    case WaveAdvanceStatus::Advance: return screen.ChangeNextWave(false);
    case WaveAdvanceStatus::Compete: return screen.CompleteMission();
    case WaveAdvanceStatus::Failed: return screen.FailedMission();
    case WaveAdvanceStatus::ConfirmEmergencyWave: return screen.StartConfirmEmergencyWave();
    case WaveAdvanceStatus::TurnEnd: return screen.TurnEnd();
  }
}

}  // namespace Vantle
