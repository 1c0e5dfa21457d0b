/*
 * Compares the stored members with the player's limit and stops at zero: 105 against 100 gives 5,
 * and 90 gives 0.
 */
#include "services/member/get_character_over_count_service.h"

#include <algorithm>

#include "domain/member/member_information.h"
#include "domain/player/player.h"

namespace Vantle {

int GetCharacterOverCountService::Get() const {
  return std::max(0, MemberInformationRepository().Count() - PlayerRepository::LoggedInPlayer().MaxCharacterCount);
}

}  // namespace Vantle
