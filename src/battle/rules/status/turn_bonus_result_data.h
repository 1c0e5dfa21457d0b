// The skill gauge points granted for clearing a wave quickly.
#pragma once

#include "base/fields.h"
#include "base/ordered_map.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

class TurnBonusResultData {
 public:
  void SetPlayerBonus(int bonus) { PlayerBonus = bonus; }
  void SetMemberBonus(Attribute attribute, int bonus) { memberBonuses[attribute] = bonus; }
  int GetMemberBonus(Attribute attribute) const { return memberBonuses.Get(attribute); }
  // "Top" is the attribute that the player stepped on most.
  void SetMemberTopBonus(Attribute attribute, bool top) { memberTop[attribute] = top; }
  bool IsMemberTopBonus(Attribute attribute) const { return memberTop.Get(attribute); }

  int PlayerBonus = 0;
  VANTLE_FIELDS(PlayerBonus, memberBonuses, memberTop)

 private:
  OrderedMap<Attribute, int> memberBonuses;
  OrderedMap<Attribute, bool> memberTop;
};

}  // namespace Vantle
