/*
 * Holds the ranges bound from the layout and finds one by walking the attack list, so the first
 * entry of a type wins.
 */
#include "battle/view/hud/in_game_range_data_container.h"

#include "base/log.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(InGameRangeDataContainer)

void ParseValue(std::string_view text, AttackRangeData& data) { ParseValue(text, data.Type); }

void InGameRangeDataContainer::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  // Both lists are optional; without an attack list every lookup ends in the warning.
  BIND_OPTIONAL(AttackRangeList, EnemyMoveDirectionList);
}

std::optional<AttackRangeData> InGameRangeDataContainer::GetAttackRangeData(AttackRangeType type) const {
  for (const AttackRangeData& data : AttackRangeList) {
    if (data.Type == type) return data;
  }
  Log::Warning("NotFound AttackRangeData:{0}", ToString(type));
  return std::nullopt;
}

}  // namespace Vantle
