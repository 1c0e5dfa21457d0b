/*
 * Gathers the player, and the characteristic, equipment and active skill that the selected team
 * refers to, into a new payload without changing any store. A team must be selected beforehand.
 */
#include "services/player/get_player_detail_service.h"

#include "core/texts/friends.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/equipment/equipment_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"

namespace Vantle {

std::shared_ptr<PlayerDetailPayload> GetPlayerDetailService::Get() const {
  const auto team = NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
  auto payload = std::make_shared<PlayerDetailPayload>();
  payload->Player = PlayerRepository::Player();
  payload->Characteristic = PlayerCharacteristicRepository().Find(team->CharacteristicType);
  payload->Equipment = EquipmentInformationRepository().Find(team->UserEquipmentId);
  payload->ActiveSkill = PlayerActiveSkillInformationRepository().Find(team->UserActiveSkillId);
  // A fixed text, the same for every player; no comment is read from the stores.
  payload->Comment = GameString::DefaultProfileComment;
  return payload;
}

}  // namespace Vantle
