// The few kinds of user row that are kept as the server sent them.
#pragma once

#include "data/dto_repository_base.h"
#include "data/wire/user_records.h"

namespace Vantle {

// Passing the class itself to the base gives it a base type that no other repository shares. Its
// rows can be looked up by two different ids, which must not be mixed up.
class UserLoginBonusDetailRepository
    : public DtoRepositoryBase<UserLoginBonusDetailRepository, UserLoginBonusDetailDto> {
 public:
  Row Find(int id) const;
  Row FindByLoginBonusDetailId(int loginBonusDetailId) const;
};

class UserLoginDailyBonusDayRepository
    : public DtoRepositoryBase<UserLoginDailyBonusDayRepository, UserLoginDailyBonusDayDto> {
 public:
  Row Find(int id) const;
  Row FindByLoginDailyBonusDayId(int loginDailyBonusDayId) const;
};

// Rows are looked up by paymentId; there is no lookup by a plain id.
class UserPaymentDtoRepository : public DtoRepositoryBase<UserPaymentDtoRepository, UserPaymentDto> {
 public:
  Row Find(int paymentId) const;
};

// Holds UserInformationDto rows, looked up by userId.
class SupportUserInformationRepository
    : public DtoRepositoryBase<SupportUserInformationRepository, UserInformationDto> {
 public:
  Row Find(int userId) const;
};

}  // namespace Vantle
