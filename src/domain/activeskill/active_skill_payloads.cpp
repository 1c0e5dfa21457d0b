/*
 * Reads the learnt skills through a repository made for the call and wraps the whole list, or one
 * type's part, in a new payload.
 */
#include "domain/activeskill/active_skill_payloads.h"

#include "domain/activeskill/active_skill_repository.h"

namespace Vantle {

std::shared_ptr<ActiveSkillListPayload> GetActiveSkillListService::Get(CharacteristicType type) const {
  const PlayerActiveSkillInformationRepository skills;
  return Share(ActiveSkillListPayload{type == CharacteristicType::None ? skills.GetAll()
                                                                       : skills.FindByCharacteristicType(type)});
}

}  // namespace Vantle
