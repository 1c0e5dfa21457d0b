#pragma once

// What the active skill screens show, and the query that lists a characteristic's skills.

#include "domain/shared/shared_list.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct ActiveSkillListPayload {
  SharedList<PlayerActiveSkillInformation> ActiveSkills;
};

struct ActiveSkillSelectListPayload {
  std::shared_ptr<PlayerActiveSkillInformation> CurrentActiveSkill;
  SharedList<PlayerActiveSkillInformation> ActiveSkills;  // The others to choose from.
};

struct ChangeActiveSkillPayload {
  std::shared_ptr<PlayerActiveSkillInformation> CurrentActiveSkill;  // After the change.
  SharedList<PlayerActiveSkillInformation> ActiveSkills;
};

class GetActiveSkillListService {
 public:
  // None lists every skill.
  std::shared_ptr<ActiveSkillListPayload> Get(CharacteristicType type) const;
};

}  // namespace Vantle
