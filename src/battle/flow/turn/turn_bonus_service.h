// Fills the skill gauges as a reward for clearing a wave with turns to spare.
#pragma once

#include <memory>

#include "battle/rules/battle_types.h"
#include "battle/rules/status/turn_bonus_result_data.h"

namespace Vantle {

class TurnBonusService {
 public:
  explicit TurnBonusService(Battle& battle) : battle(&battle) {}

  // Grants the bonus for the wave just cleared, so it must run before the status moves on.
  std::shared_ptr<TurnBonusResultData> Calculate() const;

  int GetMemberCount(Attribute attribute, const MemberList& members) const;
  // The bonus of a member of the attribute stepped on most: the fewer share it, the more each gets.
  int GetBonusPoint(int bonusPoint, Attribute attribute, const MemberList& members) const;

 private:
  Battle* battle;
};

}  // namespace Vantle
