// The player's answer when an emergency wave is offered after the last wave.
#pragma once

#include "core/enums/battle_enums.h"

namespace Vantle {

struct BattleSession;

class EmergencyWaveAnswerService {
 public:
  explicit EmergencyWaveAnswerService(BattleSession& session) : session(&session) {}

  // Joining moves the battle on to the emergency wave, as WaveAdvanceService tells; declining completes the battle as
  // it stands.
  WaveAdvanceStatus Answer(bool join) const;

 private:
  BattleSession* session;
};

}  // namespace Vantle
