/*
 * Gathers the skills that the characters of a battle carry and the ids of the field objects that
 * may appear in it. SkillsOf flattens one character's skill slots into a list, and
 * SkillsOfCurrentBattle joins those lists. FieldObjectsOfCurrentBattle starts from the wave
 * layouts and then adds the gimmicks that those skills set. Nothing is cached, so each call shows
 * the battle as it stands at that moment.
 */
#include "battle/flow/resources/battle_contents.h"

#include <algorithm>

#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"

namespace Vantle {
namespace {

constexpr int SetGimmickIdKey = 2;

// The linear search keeps the order of first sight: 7, 3, 7 ends as 7, 3.
void AddIdOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

template <class Skills>
void AppendSkills(SkillList& list, const Skills& skills) {
  list.insert(list.end(), skills.begin(), skills.end());
}

}  // namespace

SkillList SkillsOf(const InGameCharacterData& character) {
  SkillList skills{character.ActiveSkill};
  if (character.Equipment) skills.push_back(character.Equipment->ActiveSkill);
  AppendSkills(skills, character.ChargeSkills);
  AppendSkills(skills, character.EnemySkillInformations);
  AppendSkills(skills, character.EmergencyEnemySkillInformations);
  // A character's slots may be empty and are copied as they are. This one pass drops the nulls,
  // which FieldObjectsOfCurrentBattle relies on when it dereferences each entry.
  std::erase(skills, nullptr);
  return skills;
}

SkillList SkillsOf(const InGameTeamMemberData& member) {
  SkillList skills{member.ActiveSkill};
  AppendSkills(skills, member.ChargeSkills);
  std::erase(skills, nullptr);
  return skills;
}

SkillList SkillsOfCurrentBattle(Battle& battle) {
  const CurrentBattle current(battle);
  SkillList skills = SkillsOf(*current.Player);
  for (const auto& member : current.Team->GetAll()) AppendSkills(skills, SkillsOf(*member));
  for (const auto& npc : InGameNonPlayerCharacterRepository(battle).All()) AppendSkills(skills, SkillsOf(*npc));
  for (const auto& enemy : InGameEnemyCharacterRepository(battle).All()) AppendSkills(skills, SkillsOf(*enemy));
  // Skills are not made unique here: two enemies with the same skill list it twice.
  return skills;
}

FieldObjectIds::FieldObjectIds(const WaveList& waves) {
  for (const auto& wave : waves) {
    for (const auto& entry : wave->Layout.gimmicks) AddIdOnce(Gimmicks, entry.gimmickId);
    for (const auto& entry : wave->Layout.barricades) AddIdOnce(Barricades, entry.barricadeId);
    for (const auto& entry : wave->Layout.items) AddIdOnce(Items, entry.itemId);
  }
}

void FieldObjectIds::AddGimmicksSetBy(const SkillInformationBase& skill) {
  if (skill.MainEffectType == ActiveSkillEffectType::SetGimmick) {
    AddIdOnce(Gimmicks, static_cast<int>(skill.GetMainEffectValue(SetGimmickIdKey)));
  }
  // Not an else: one skill may set a gimmick by its main effect and another by its sub effect, and
  // both ids count.
  if (skill.SubEffectType == ActiveSkillEffectType::SetGimmick) {
    AddIdOnce(Gimmicks, static_cast<int>(skill.GetSubEffectValue(SetGimmickIdKey)));
  }
}

FieldObjectIds FieldObjectsOfCurrentBattle(Battle& battle) {
  FieldObjectIds ids(WaveInformationRepository(battle).All());
  for (const auto& skill : SkillsOfCurrentBattle(battle)) ids.AddGimmicksSetBy(*skill);
  return ids;
}

}  // namespace Vantle
