// The base of the records that a skill leaves, and the product of one skill.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/in_game_range_frame_data.h"
#include "battle/rules/skills/effect_values.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

class SkillActionBase : public ActionRecord {
 public:
  explicit SkillActionBase(CharacterPtr character) : Character(std::move(character)) {}
  // Draws from `random`, the generator of the battle that it runs on.
  virtual void Execute(RandomGenerator& /*random*/) {}

  // The one from whose cell the skill is fired: the player, for a member's skill.
  CharacterPtr Character;
  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;
};

// An effect that works on the skill's targets by the values of its master row.
class TargetedSkillEffect : public SkillActionBase {
 public:
  // Nearest first. Execute cuts the list to the effect's limit.
  CharacterList Targets;

 protected:
  TargetedSkillEffect(CharacterPtr character, CharacterList targets, SkillEffectValues values, float combo)
      : SkillActionBase(std::move(character)),
        Targets(std::move(targets)),
        effectValue(std::move(values)),
        comboEnhancingValue(combo) {}

  void ApplyTargetLimit() { LimitTargets(Targets, effectValue); }
  float Amount() const { return EnhancedAmount(effectValue, comboEnhancingValue); }

  SkillEffectValues effectValue;
  float comboEnhancingValue;
};

using SkillActionList = std::vector<std::shared_ptr<SkillActionBase>>;

// The records in play order, with the union of their lists. All of it has already happened.
struct SkillActions {
  SkillActionList Actions;
  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;
  std::shared_ptr<InGameRangeFrameData> RangeData;
  int SkillComboCount = 0;
};

// Result lists for an active skill's action that keeps no acting character.
class ActiveSkillActionBase {
 public:
  virtual ~ActiveSkillActionBase() = default;
  virtual void Execute() {}
  void AddDamagedTarget(const CharacterPtr& target) { AppendOnce(DamagedTargets, target); }
  void AddDamagedTargets(const CharacterList& targets) { AppendOnce(DamagedTargets, targets); }

  CharacterList DamagedTargets;
  CharacterList StartUncontrollableEnemies;
};

// Result lists for a charge skill's action that keeps no acting character.
class ChargeSkillActionBase {
 public:
  virtual ~ChargeSkillActionBase() = default;
  virtual void Execute() {}

  CharacterList DamagedTargets;
  GimmickList DamagedGimmicks;
  CharacterList StartUncontrollableEnemies;
};

}  // namespace Vantle
