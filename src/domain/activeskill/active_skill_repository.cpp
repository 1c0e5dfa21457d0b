/*
 * Stores the learnt skills so that setting one with a known Id does not add a second entry, and
 * looks them up by field value.
 */
#include "domain/activeskill/active_skill_repository.h"

namespace Vantle {

void PlayerActiveSkillInformationRepository::Set(std::shared_ptr<PlayerActiveSkillInformation> skill) const {
  if (!skill) return;
  for (auto& stored : Records()) {
    if (stored->Id == skill->Id) {
      // Only the pointer in the list changes, so code holding the old skill still sees its old
      // values.
      stored = std::move(skill);
      return;
    }
  }
  ListRepository::Set(std::move(skill));
}

std::shared_ptr<PlayerActiveSkillInformation> PlayerActiveSkillInformationRepository::Find(
    int userActiveSkillId) const {
  return FirstWith(&PlayerActiveSkillInformation::Id, userActiveSkillId);
}

SharedList<PlayerActiveSkillInformation> PlayerActiveSkillInformationRepository::FindByCharacteristicType(
    CharacteristicType type) const {
  return AllWith(&PlayerActiveSkillInformation::CharacteristicType, type);
}

}  // namespace Vantle
