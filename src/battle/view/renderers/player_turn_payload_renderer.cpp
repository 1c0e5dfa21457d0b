/*
 * Shows the player's phase as a chain of steps, each started by the completion of the one before:
 * the action lists, the reactions, the skill gauges and then the hand-over to the conductor. The
 * shared payload is captured by every continuation, which keeps its lists alive while the
 * animations run. Each action list goes through the renderer queue of the player's own figure. The
 * payload's status and its turn-start flag go into the closing call, which tells the conductor how
 * to go on.
 */
#include "battle/view/renderers/player_turn_payload_renderer.h"

#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/turn/turn_payloads.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/active_skill_buttons.h"
#include "battle/view/hud/charge_count.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/character_action_renderer_manager.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float SkillGaugeTime = 0.4f;

// Each of these tells whether a gauge has just become full.
template <class Button>
bool FillActiveSkillGauge(Button& button, float power) {
  // The old state has to be read before the new value is set. A gauge below full that receives 1.0
  // gives true; one that was full already gives false, so the sound is not repeated.
  const bool fills = !button.IsActiveSkillMax() && power >= 1.0f;
  button.SetActiveSkillValue(power, true);
  return fills;
}

bool FillEquipmentGauge(PlayerActiveSkillButton& button, float power) {
  const bool fills = !button.IsEquipmentSkillMax() && power >= 1.0f;
  button.SetEquipmentSkillValue(power, true);
  return fills;
}

bool FillMemberGauges(const Battle& battle, const OrderedMap<int, float>& powers) {
  bool fills = false;
  for (const MemberPtr& member : Deref(battle.Team).GetAll()) {
    const int id = member->UserCharacterId;
    // The |= does not short-circuit, so each listed member's button is updated even after an
    // earlier one has filled. Members without an entry in the map keep their gauge.
    if (powers.Contains(id)) fills |= FillActiveSkillGauge(*Views().footer->GetMemberButton(id), powers.Get(id));
  }
  return fills;
}

}  // namespace

VANTLE_COMPONENT(PlayerTurnPayloadRenderer)

void PlayerTurnPayloadRenderer::Render(const PayloadPtr& payload) {
  Views().chargeCount->Hide();
  Views().chargeSkillAttackRangeFrames->Clear();
  AfterOneFrame([this, payload] { RenderActions(payload); });
}

void PlayerTurnPayloadRenderer::RenderActions(const PayloadPtr& payload) {
  // These are plain pointers into the payload; the final continuation below holds the shared
  // pointer that keeps them valid.
  const std::vector lists{&payload->PlayerCharacterrActions, &payload->PlayerCharacterrChargeSkillActions,
                          &payload->PlayerCharacterrCooperationAttackActions};
  const auto play = [](PlayerTurnPayload::ActionList* actions, const Handler<>& done) {
    const auto queue = Views().characterBoard->GetPlayerCharacter()->ActionRendererManager();
    // Listening comes before playing, so that a list which finishes at once is still noticed.
    OnNext(queue->OnCompleteHandler, done);
    queue->RenderActions(*actions);
  };
  OneAfterAnother(lists, play, {this, [this, payload] { RenderReactions(payload); }});
}

void PlayerTurnPayloadRenderer::RenderReactions(const PayloadPtr& payload) {
  ShowReactions(payload->StartUncontrollableEnemies, payload->DamagedTargets, payload->DamagedTargets,
                {this, [this, payload] { RenderSkillGauges(payload); }});
}

void PlayerTurnPayloadRenderer::RenderSkillGauges(const PayloadPtr& payload) {
  PlayerActiveSkillButton& button = *Views().footer->GetPlayerButton();
  bool fills = FillActiveSkillGauge(button, payload->PlayerSkillPower);
  // Without equipment its gauge is left untouched, and the members' powers may be absent as well.
  if (payload->PlayerCharacter->Equipment) fills |= FillEquipmentGauge(button, payload->EquipmentSkillPower);
  if (payload->MemberSkillPower) fills |= FillMemberGauges(SessionOf(*this).Battle, *payload->MemberSkillPower);
  // However many gauges fill together, the sound plays once.
  if (fills) InGameSound::PlaySe(InGameSound::SE_SKILL_GAUGE_MAX);
  Delay(SkillGaugeTime, [payload] { Complete(*payload); });
}

void PlayerTurnPayloadRenderer::Complete(const PlayerTurnPayload& payload) {
  // Broken gimmicks leave the field before the conductor is told to go on.
  RemoveLostGimmicks(payload.DamagedGimmicks);
  CompletePhase(payload.Status, payload.IsPlayerTurnStart ? &BattleConductor::OnPlayerCharacterTurnStartComplete
                                                          : &BattleConductor::RemovePuzzleBlock);
}

}  // namespace Vantle
