// Attack ranges that a scene's layout lists by their type numbers.
#pragma once

#include <optional>
#include <vector>

#include "core/scene/mono_singleton_base.h"
#include "domain/shared/attack_range_type.h"

namespace Vantle {

struct AttackRangeData {
  AttackRangeType Type = AttackRangeType::None;
};
void ParseValue(std::string_view text, AttackRangeData& data);

class InGameRangeDataContainer : public MonoSingletonBase<InGameRangeDataContainer> {
 public:
  std::vector<AttackRangeData> AttackRangeList;
  std::vector<AttackRangeData> EnemyMoveDirectionList;

  void Bind(Binder& bind) override;
  // None, with a warning, for a type that is not listed.
  std::optional<AttackRangeData> GetAttackRangeData(AttackRangeType type) const;
};

}  // namespace Vantle
