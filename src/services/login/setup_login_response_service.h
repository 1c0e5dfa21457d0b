// Fills the stores of user data from the login reply. The master tables must be there first.
#pragma once

#include <vector>

#include "base/handler.h"
#include "data/wire/endpoints/login_dto.h"

namespace Vantle {

// A row for which its factory answers null is skipped.
class SetupLoginResponseService {
 public:
  void Setup(const LoginResponseDto& loginResponseDto) const;
  void OnComplete() const { OnCompleteHander(); }

  Handler<> OnCompleteHander;

  // These replace what their store held. The tutorial fills the stores with its own rows through them too.
  static void SaveMemberInformation(const std::vector<UserCharacterDto>& rows);
  static void SavePlayerActiveSkills(const std::vector<UserPlayerSkillDto>& rows);
  static void SavePlayerCharacteristic(const std::vector<UserOccupationDto>& rows);
  static void SaveEquipmentInformation(const std::vector<UserEquipmentDto>& rows);
  // Always leaves six teams of four slots, empty ones included.
  static void SaveOrganizationInformation(const std::vector<UserCharacterPartyDto>& slotRows,
                                          const std::vector<UserPlayerSetDto>& playerSets);
  static void SaveItemInformation(const std::vector<UserItemDto>& rows);
  static void SaveRecipe(const std::vector<UserRecipeDto>& rows);

 private:
  // Every step, in a writer's scope of its own.
  static void Fill(const LoginResponseDto& reply);
};

}  // namespace Vantle
