// Chooses the skill that an enemy or NPC will try to use: the next priority level, drawn by weight.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

class EnemySelectUseSkillService {
 public:
  using Skill = std::shared_ptr<EnemyCharacterSkillInformation>;
  using Skills = std::vector<Skill>;

  explicit EnemySelectUseSkillService(RandomGenerator& random) : random(random) {}

  void Select(const CharacterPtr& character) const;
  void Select(InGameCharacterData& character) const;

  // The skills of the lowest level above `priority`.
  Skills GetSkills(int priority, const Skills& skills) const;
  Skill Lots(const Skills& skills) const;

 private:
  RandomGenerator& random;
};

}  // namespace Vantle
