// The master tables of mandate rewards and login bonuses.
#pragma once

#include "base/clock.h"
#include "data/dto_repository_base.h"
#include "data/wire/master/reward_records.h"

namespace Vantle {

class MasterLoginBonusDetailRepository
    : public DtoRepositoryBase<MasterLoginBonusDetailRepository, MasterLoginBonusDetailDto> {
 public:
  Row Find(int id) const;
  Rows FindByLoginBonusInformationId(int loginBonusInformationId) const;
};

class MasterLoginBonusInformationRepository
    : public DtoRepositoryBase<MasterLoginBonusInformationRepository, MasterLoginBonusInformationDto> {
 public:
  Row Find(int id) const;
  Rows FindByBonusType(int bonusType) const;
  // Both ends of a campaign are included. One with unreadable dates is closed.
  Rows FindOpen(const DateTime& servetTime) const;
};

class MasterLoginBonusItemRepository
    : public DtoRepositoryBase<MasterLoginBonusItemRepository, MasterLoginBonusItemDto> {
 public:
  Rows FindByLoginBonusItemGroupId(int loginBonusItemGroupId) const;
};

class MasterLoginDailyBonusDayRepository
    : public DtoRepositoryBase<MasterLoginDailyBonusDayRepository, MasterLoginDailyBonusDayDto> {
 public:
  Rows FindByLoginDailyBonusInformationId(int loginDailyBonusInformationId) const;
};

class MasterLoginDailyBonusInformationRepository
    : public DtoRepositoryBase<MasterLoginDailyBonusInformationRepository, MasterLoginDailyBonusInformationDto> {
 public:
  Row Find(int id) const;
  // A bonus day starts at 04:00, so the small hours of the 1st still belong to the month before.
  Rows FindOpen(const DateTime& servetTime) const;
};

class MasterOrderItemRepository : public DtoRepositoryBase<MasterOrderItemRepository, MasterOrderItemDto> {
 public:
  Rows FindByItemGroupId(int orderItemGroupId) const;
};

}  // namespace Vantle
