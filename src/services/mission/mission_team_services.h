// Choosing the team for a sortie. Each of these leaves its team selected, which is where the battle finds it.
#pragma once

#include <memory>

#include "domain/mission/mission_payloads.h"

namespace Vantle {

class SelectMissionPartySetService {
 public:
  void Select(int setNumber) const;
};

class SelectMissionTeamService {
 public:
  std::shared_ptr<SelectMissionTeamPayload> Select(int setNumber) const;
};

// For the team that was shown last.
class MissionTeamSelectStartService {
 public:
  std::shared_ptr<MissionTeamSelectStartPayload> Start() const;
};

}  // namespace Vantle
