// The base of the records that a gimmick leaves, and the bundle in which they travel.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"

namespace Vantle {

class GimmickActionBase : public ActionRecord {
 public:
  // In whose turn the gimmick was set off; None in the gimmick phase.
  enum class TurnType : int { None = 0, Player = 1, Npc = 2, Enemy = 3 };

  static TurnType TurnTypeOf(const InGameCharacterData& character);

  GimmickActionBase() = default;
  GimmickActionBase(CharacterList targets, TurnType turnType) : LaunchTurnType(turnType), Targets(std::move(targets)) {}

  TurnType LaunchTurnType = TurnType::None;
  CharacterList Targets;
  CharacterList StartUncontrollableEnemies;
};

using GimmickActionList = std::vector<std::shared_ptr<GimmickActionBase>>;

struct GimmickActions {
  GimmickActions(GimmickActionList actions, CharacterList damagedTargets, CharacterList startUncontrollableEnemies)
      : Actions(std::move(actions)),
        DamagedTargets(std::move(damagedTargets)),
        StartUncontrollableEnemies(std::move(startUncontrollableEnemies)) {}

  GimmickActionList Actions;
  CharacterList DamagedTargets;
  CharacterList StartUncontrollableEnemies;
};

}  // namespace Vantle
