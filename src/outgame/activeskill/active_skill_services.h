// Choosing the active skill of the selected team among those of its characteristic.
#pragma once

#include <memory>

#include "domain/activeskill/active_skill_payloads.h"

namespace Vantle {

class GetActiveSkillSelectListService {
 public:
  // The team's skill apart (none when the team's id names no owned skill), and the others of its characteristic.
  std::shared_ptr<ActiveSkillSelectListPayload> Get() const;
};

class ChangeActiveSkillService {
 public:
  // Changes the selected team in memory and marks it as changed, so that leaving the team page sends it.
  std::shared_ptr<ChangeActiveSkillPayload> Change(int userActiveSkillId) const;
};

}  // namespace Vantle
