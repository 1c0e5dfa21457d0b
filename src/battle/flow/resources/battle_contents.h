// Lists the skills and field objects that may turn up in a battle, so that they can be made ready before it starts.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/status/wave_information.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// No entry is null.
using SkillList = std::vector<std::shared_ptr<SkillInformationBase>>;

SkillList SkillsOf(const InGameCharacterData& character);
SkillList SkillsOf(const InGameTeamMemberData& member);
// The player's, then the members', the NPCs' and those of the enemies of every wave.
SkillList SkillsOfCurrentBattle(Battle& battle);

// Master ids, each once, in the order first seen.
struct FieldObjectIds {
  FieldObjectIds() = default;
  // What the waves' layouts place.
  explicit FieldObjectIds(const WaveList& waves);

  void AddGimmicksSetBy(const SkillInformationBase& skill);

  std::vector<int> Gimmicks;
  std::vector<int> Barricades;
  std::vector<int> Items;
};

// What the waves place and what the skills of the battle may set.
FieldObjectIds FieldObjectsOfCurrentBattle(Battle& battle);

}  // namespace Vantle
