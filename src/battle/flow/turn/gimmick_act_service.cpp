/*
 * Issues the gimmick phase as a command without data, so `turnEnd` goes nowhere.
 */
#include "battle/flow/turn/gimmick_act_service.h"

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

std::shared_ptr<GimmickActPayload> GimmickActService::Act(bool /*turnEnd*/) const {
  return Issue(*session, GimmickTurn{});
}

}  // namespace Vantle
