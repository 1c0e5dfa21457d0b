/*
 * Turns the use of an active skill into a command and issues it on the session. The command's type
 * decides whose skill fires and which payload comes back.
 */
#include "battle/flow/turn/active_skill_services.h"

#include "battle/flow/commands/battle_command.h"

namespace Vantle {

std::shared_ptr<PlayerActiveSkillResultPayload> UsePlayerActiveSkillService::Use(int comboCount) const {
  return Issue(*session, PlayerSkill{.Count = comboCount});
}

std::shared_ptr<EquipmentActiveSkillResultPayload> UseEquipmentActiveSkillService::Use(int comboCount) const {
  return Issue(*session, EquipmentSkill{.Count = comboCount});
}

std::shared_ptr<MemberActiveSkillResultPayload> UseMemberActiveSkillService::Use(int userCharacterId,
                                                                                 int comboCount) const {
  // Only this command has to say whose skill it is, by the member's userCharacterId.
  return Issue(*session, MemberSkill{.Member = userCharacterId, .Count = comboCount});
}

}  // namespace Vantle
