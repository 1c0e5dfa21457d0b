/*
 * Fills the player's stores with data from the saved tutorial start reply, so that a tutorial has
 * something to work on. The tutorial id picks which stores are written, and an id that matches no
 * branch writes none.
 */
#include "tutorial/tutorial_dummy_data_create_service.h"

#include "base/store_changes.h"
#include "core/constants/game_constant.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "domain/tutorial/tutorial_state.h"
#include "services/login/setup_login_response_service.h"

namespace Vantle {

void TutorialDummyDataCreateService::Create(int tutorialid) const {
  using Stores = SetupLoginResponseService;
  const std::shared_ptr<const SaveTutorialStartResponseDto> reply = SaveTutorialStartResponseRepository().Get();
  if (!reply) return;
  // Lives until the method returns, so every save below happens within its scope.
  const StoreChanges::Writer writer(StoreChanges::Writer::TutorialStandIns);
  if (tutorialid == GameConstant::MASTER_TUTORIAL_ID_CREATE_EQUIPMENT) {
    Stores::SaveItemInformation(reply->userItemDtoList);
    // The equipment list is emptied here, while items and recipes come from the reply.
    Stores::SaveEquipmentInformation({});
    Stores::SaveRecipe(reply->userRecipeDtoList);
  } else if (tutorialid == GameConstant::MASTER_TUTORIAL_ID_PLAY_INGAME ||
             TutorialState().IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY)) {
    // Also reached with another id while the party tutorial is current, except for the equipment
    // tutorial's id, which is caught above.
    Stores::SaveMemberInformation(reply->userCharacterDtoList);
    Stores::SavePlayerActiveSkills(reply->userPlayerSkillDtoList);
    Stores::SavePlayerCharacteristic(reply->userOccupationDtoList);
    Stores::SaveEquipmentInformation(reply->userEquipmentDtoList);
    Stores::SaveOrganizationInformation(reply->userCharacterPartyDtoList, reply->userPlayerSetDtoList);
  } else if (tutorialid == GameConstant::MASTER_TUTORIAL_ID_CHARACTER_SELECT) {
    Stores::SaveMemberInformation(reply->userCharacterDtoList);
  }
}

}  // namespace Vantle
