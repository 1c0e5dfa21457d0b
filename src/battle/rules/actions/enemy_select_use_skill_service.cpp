/*
 * Picks the skill a character uses next: it takes the lowest priority level above the current one,
 * starts over from 0 when none is left, and draws one skill of that level by weight. An
 * uncontrollable character picks from its emergency skills instead.
 */
#include "battle/rules/actions/enemy_select_use_skill_service.h"

#include "base/log.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/status_effects.h"
#include "core/random/math_util.h"

namespace Vantle {

void EnemySelectUseSkillService::Select(const CharacterPtr& character) const { Select(Deref(character)); }

void EnemySelectUseSkillService::Select(InGameCharacterData& character) const {
  const bool uncontrollable = character.HasStatusAilment(StatusAilmentEffectType::Uncontrollable);
  const Skills& skills = uncontrollable ? character.EmergencyEnemySkillInformations : character.EnemySkillInformations;
  if (skills.empty()) return;

  Skills candidates = GetSkills(character.CurrentSkillPriority, skills);
  if (candidates.empty()) candidates = GetSkills(0, skills);
  character.SetUseSkill(Lots(candidates));
}

EnemySelectUseSkillService::Skills EnemySelectUseSkillService::GetSkills(int priority, const Skills& skills) const {
  Skills level;
  for (const Skill& skill : skills) {
    // Finds the level in one pass. Above priority 1, skills of priority 3, 2, 1 and 2 go like
    // this: 3 is gathered, 2 clears it, 1 is passed over, and the last 2 joins the first.
    if (skill->PriorityNumber <= priority) continue;
    if (!level.empty() && skill->PriorityNumber < level.front()->PriorityNumber) level.clear();
    if (level.empty() || skill->PriorityNumber == level.front()->PriorityNumber) level.push_back(skill);
  }
  return level;
}

EnemySelectUseSkillService::Skill EnemySelectUseSkillService::Lots(const Skills& skills) const {
  // A single candidate is taken whatever its rate, without a draw from the generator.
  if (skills.size() == 1) return skills.front();

  int total = 0;
  for (const Skill& skill : skills) total += skill->SkillRate;
  const int drawn = MathUtil::Random(random, 1, total);

  int reached = 0;
  for (const Skill& skill : skills) {
    // Rates of 20, 30 and 50 make a total of 100. A draw of 45 passes the first sum, 20, and stops
    // at the second, 50, so 21 to 50 pick the second skill.
    reached += skill->SkillRate;
    if (reached >= drawn) return skill;
  }
  Log::Error("Can't Lot Enemy Skill{0}/{1}", drawn, total);
  return nullptr;
}

}  // namespace Vantle
