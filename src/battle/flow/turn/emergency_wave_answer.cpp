#include "battle/flow/turn/emergency_wave_answer.h"

#include "battle/flow/battle_session.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/current_battle.h"

namespace Vantle {

WaveAdvanceStatus EmergencyWaveAnswerService::Answer(bool join) const {
  return BattlePhase::RunInput(session->Battle, {.Entry = BattleEntry::EmergencyAnswer, .Answer = join}, [&] {
    const CurrentBattle battle(session->Battle);
    if (!join) {
      battle.Status->Complete();
      return WaveAdvanceStatus::Compete;
    }
    battle.Status->AcceptEmergencyWave();
    return WaveAdvanceService(*session).Advance(false);
  });
}

}  // namespace Vantle
