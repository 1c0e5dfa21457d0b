// How a wave goes on: the check at the end of a phase, the answer to an emergency wave, and a fallen player's continue.
#include "base/planted_fault.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/current_battle.h"

namespace Vantle {
namespace {

// The share rises with the number of the continue: the first gives 0, the second 0.5, the third
// and later ones 1.
float ContinueGaugeRefill(int continueCount) {
  if (continueCount < 2) return 0.0f;
  return continueCount == 2 ? 0.5f : 1.0f;
}

bool HasFallen(const Battle& battle) { return battle.Status && battle.PlayerCharacter && battle.Status->Failed; }

}  // namespace

WaveAdvance::Result WaveAdvance::Execute(BattleSession& session) const { return JudgeWave(session); }

CommandCheck EmergencyAnswer::Query(const Battle& battle) const {
  // Open from the moment the question is asked until the wave is joined; without a status there is
  // nothing to answer.
  return {battle.Status && battle.Status->ConfirmEmergencyWave && !battle.Status->JoinEmergencyWave};
}

EmergencyAnswer::Result EmergencyAnswer::Execute(BattleSession& session) const {
  const CurrentBattle battle(session.Battle);
  if (!Join) {
    // Declining completes the battle's status and returns at once, without asking
    // WaveAdvanceService.
    battle.Status->Complete();
    return WaveAdvanceStatus::Compete;
  }
  // Accepted before Advance, which must find the answer already in the status.
  battle.Status->AcceptEmergencyWave();
  return WaveAdvanceService(session).Advance(false);
}

CommandCheck ContinueAsked::Query(const Battle& battle) const { return {HasFallen(battle)}; }

void ContinueAsked::Execute(BattleSession& session) const {
  // InGameContinueService draws a new nonce when this field is empty, so a stored one makes a
  // repeated request go out under the same nonce.
  CurrentBattle(session.Battle).Status->PendingContinueNonce = Nonce;
}

CommandCheck Continue::Query(const Battle& battle) const { return {HasFallen(battle)}; }

void Continue::Execute(BattleSession& session) const {
  const CurrentBattle battle(session.Battle);
  battle.Player->Hitpoint.Retry();
  PlantedFaults::FireIfPlanted(FaultKind::Battle);  // A test may have the revive break off half-way.
  battle.Player->ResetStatusAilmentData();
  battle.Player->ResetStatusBufferData();

  // Worked out once, so that the player's two gauges and the members' skill gauges get the same
  // share. The status is told of the continue last, when the revive is done.
  const float refill = ContinueGaugeRefill(Count);
  battle.Player->ActiveSkillPower.AddPercentage(refill);
  battle.Player->EquipmentSkillPower.AddPercentage(refill);
  for (const auto& member : battle.Team->GetAll()) member->ActiveSkillPower.AddPercentage(refill);
  battle.Status->Continue(Count);
}

CommandCheck SetHitpoints::Query(const Battle& battle) const { return {BattleGoesOn(battle)}; }

void SetHitpoints::Execute(BattleSession& session) const {
  CurrentBattle(session.Battle).Player->Hitpoint.Value = Hitpoints;
}

}  // namespace Vantle
