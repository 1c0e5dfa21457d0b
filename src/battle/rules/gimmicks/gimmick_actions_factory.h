// Launches gimmicks and returns the records of what they did.
#pragma once

#include <memory>
#include <utility>

#include "battle/rules/battle_types.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/gimmicks/gimmick_effects.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

class GimmickActionsFactory {
 public:
  using TurnType = GimmickActionBase::TurnType;

  // `character` is the one standing on the floor gimmick, or the player in the gimmick phase.
  // Draws from `random`, the generator of the battle that `field` belongs to.
  GimmickActionsFactory(RandomGenerator& random, CharacterPtr character, FieldPtr field)
      : random(random), launchedCharacter(std::move(character)), puzzleField(std::move(field)) {}

  // Advances the turn counters at the start of the gimmick phase.
  std::shared_ptr<GimmickActions> CreateTurnStartActions(const GimmickList& gimmicks) const;
  // One gimmick's share of the gimmick phase: it may launch, and it may leave the field.
  std::shared_ptr<GimmickActions> Create(const GimmickPtr& gimmick);
  // One launch, now. Removing a one-time gimmick is left to the caller.
  std::shared_ptr<GimmickActions> CreateLaunchActions(const GimmickPtr& gimmick, TurnType turnType);

 private:
  GimmickActionList CreateTurnActions(const GimmickPtr& gimmick);
  GimmickActionList Launch(const GimmickPtr& gimmick, TurnType turnType);
  std::shared_ptr<GimmickActionBase> LaunchEffect(GimmickEffectType type, const GimmickPtr& gimmick,
                                                  const CharacterList& targets, const SkillEffectValues& effectValue,
                                                  TurnType turnType);
  std::shared_ptr<GimmickActionBase> CollectDamage(std::shared_ptr<GimmickDamageEffect> record);
  std::shared_ptr<GimmickActions> Bundle(GimmickActionList actions) const;

  RandomGenerator& random;
  CharacterPtr launchedCharacter;
  FieldPtr puzzleField;
  CharacterList damagedTargets;
  CharacterList startUncontrollableEnemies;
};

}  // namespace Vantle
