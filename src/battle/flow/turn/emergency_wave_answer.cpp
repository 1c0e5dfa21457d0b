/*
 * Wraps the player's answer in a command and returns the wave status it yields.
 */
#include "battle/flow/turn/emergency_wave_answer.h"

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

WaveAdvanceStatus EmergencyWaveAnswerService::Answer(bool join) const {
  return Issue(*session, EmergencyAnswer{.Join = join});
}

}  // namespace Vantle
