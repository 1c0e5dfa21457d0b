// Placing buffs and ailments on targets and remembering who got what, for skills and gimmicks alike.
#pragma once

#include <memory>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/characters/status_effects.h"
#include "domain/shared/list_order.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

class BuffResults {
 public:
  // A snapshot of the entry as it was placed; null for a character that received nothing.
  std::shared_ptr<InGameBufferData> GetChangeBuffData(const CharacterPtr& character) const {
    return changeParameters.Find(character);
  }

  CharacterList EffectTargets;

 protected:
  static bool PassesFilter(const InGameCharacterData& target, const SkillEffectValues& values);
  static bool PassesDebuffGuard(RandomGenerator& random, const InGameCharacterData& target);
  void PlaceBuff(const CharacterPtr& target, const InGameBufferData& buff);

 private:
  ResultsByTarget<InGameCharacterData, InGameBufferData> changeParameters;
};

class AilmentResults {
 public:
  // A snapshot of the ailment as it was placed; null for a character that received nothing.
  std::shared_ptr<InGameStatusAilmentData> GetAddStatusAilmentData(const CharacterPtr& character) const {
    return changeParameters.Find(character);
  }

  CharacterList EffectTargets;

 protected:
  // `chance` is in percent.
  void TryInflict(RandomGenerator& random, const CharacterPtr& target, StatusAilmentEffectType type, float chance);

 private:
  ResultsByTarget<InGameCharacterData, InGameStatusAilmentData> changeParameters;
};

}  // namespace Vantle
