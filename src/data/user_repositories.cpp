/*
 * Each lookup here hands its key to the inherited FindBy, with the Dto member to compare fixed at
 * compile time as a template argument. A new lookup needs just another member pointer of the same
 * kind.
 */
#include "data/user_repositories.h"

namespace Vantle {

auto UserLoginBonusDetailRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

// Matches the detail's id, not the row's own id that Find compares.
auto UserLoginBonusDetailRepository::FindByLoginBonusDetailId(int loginBonusDetailId) const -> Row {
  return FindBy<&Dto::loginBonusDetailId>(loginBonusDetailId);
}

auto UserLoginDailyBonusDayRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto UserLoginDailyBonusDayRepository::FindByLoginDailyBonusDayId(int loginDailyBonusDayId) const -> Row {
  return FindBy<&Dto::loginDailyBonusDayId>(loginDailyBonusDayId);
}

auto UserPaymentDtoRepository::Find(int paymentId) const -> Row { return FindBy<&Dto::paymentId>(paymentId); }

auto SupportUserInformationRepository::Find(int userId) const -> Row { return FindBy<&Dto::userId>(userId); }

}  // namespace Vantle
