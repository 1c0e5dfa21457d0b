#pragma once

// The least master data from which a player, a member or an equipment can be built. The Add functions return the
// stored row, for a test to adjust before it builds anything.

#include <string>

#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/player/player.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

// Logs in the player 77, at level 1.
Player& LogInTestPlayer();

// A character whose stats are all 100 and whose rates are 2, without skills. It has levels 1 to 3, with corrections of
// 1, 1.15 and 1.2, and limit break 1, with a correction of 1.05.
MasterCharacterDto& AddTestCharacter(int characterId);

// An equipment with the same stats and levels, and its item 1000 + `equipmentId`.
MasterEquipmentDto& AddTestEquipment(int equipmentId);

// A skill with levels 1 to 3, which need 30, 20 and 10 power.
MasterCharacterSkillDto& AddTestCharacterSkill(int skillId);
MasterPlayerSkillDto& AddTestPlayerSkill(int skillId);

// One field of every record, for comparing a list's order at a glance.
template <class Record, class Owner>
std::vector<int> FieldOfEach(const SharedList<Record>& records, int Owner::*field) {
  std::vector<int> values;
  for (const auto& record : records) values.push_back((*record).*field);
  return values;
}

// The message of what `action` throws; empty when it throws nothing.
template <class Action>
std::string MessageThrownBy(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

}  // namespace Vantle
