#pragma once

// The active skills that the player has learnt.

#include "domain/shared/record_repository.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

class PlayerActiveSkillInformationRepository : public ListRepository<PlayerActiveSkillInformation> {
 public:
  // Replaces the skill of the same Id where it stands (a rank-up raises its level), or else appends. Ignores null.
  void Set(std::shared_ptr<PlayerActiveSkillInformation> skill) const;

  std::shared_ptr<PlayerActiveSkillInformation> Find(int userActiveSkillId) const;
  SharedList<PlayerActiveSkillInformation> FindByCharacteristicType(CharacteristicType type) const;
};

}  // namespace Vantle
