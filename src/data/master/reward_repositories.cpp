/*
 * Selects login bonus and order item rows, mostly by group id, and works out which bonuses are
 * open at a given server time. The two open checks differ: campaigns are compared with their own
 * start and end dates, while daily bonuses are matched by year and month.
 */
#include "data/master/reward_repositories.h"

namespace Vantle {
namespace {

constexpr int PermanentBonusType = 1;
constexpr int FirstHourOfBonusDay = 4;

}  // namespace

auto MasterLoginBonusDetailRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterLoginBonusDetailRepository::FindByLoginBonusInformationId(int loginBonusInformationId) const -> Rows {
  return FindListBy<&Dto::loginBonusInformationId>(loginBonusInformationId);
}

auto MasterLoginBonusInformationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterLoginBonusInformationRepository::FindByBonusType(int bonusType) const -> Rows {
  return FindListBy<&Dto::bonusType>(bonusType);
}

auto MasterLoginBonusInformationRepository::FindOpen(const DateTime& servetTime) const -> Rows {
  return DtoRepositoryBase::FindList([&](const Dto& row) {
    // Tested before the dates are parsed, so a permanent bonus stays open whatever its date
    // columns hold.
    if (row.bonusType == PermanentBonusType) return true;
    const auto start = DateTime::Parse(row.startDate);
    const auto end = DateTime::Parse(row.endDate);
    // Both results are checked before they are dereferenced; the order of this condition matters.
    return start && end && *start <= servetTime && servetTime <= *end;
  });
}

auto MasterLoginBonusItemRepository::FindByLoginBonusItemGroupId(int loginBonusItemGroupId) const -> Rows {
  return FindListBy<&Dto::loginBonusItemGroupId>(loginBonusItemGroupId);
}

auto MasterLoginDailyBonusDayRepository::FindByLoginDailyBonusInformationId(int loginDailyBonusInformationId) const
    -> Rows {
  return FindListBy<&Dto::loginDailyBonusInformationId>(loginDailyBonusInformationId);
}

auto MasterLoginDailyBonusInformationRepository::Find(int id) const -> Row { return FindBy<&Dto::id>(id); }

auto MasterLoginDailyBonusInformationRepository::FindOpen(const DateTime& servetTime) const -> Rows {
  // At 03:30 on 1 January, hour 3 is below 4, so the day becomes 31 December and the year changes
  // along with the month.
  const DateTime day = servetTime.Hour() < FirstHourOfBonusDay ? servetTime.AddDays(-1) : servetTime;
  return DtoRepositoryBase::FindList(
      [&](const Dto& row) { return row.year == day.Year() && row.month == day.Month(); });
}

auto MasterOrderItemRepository::FindByItemGroupId(int orderItemGroupId) const -> Rows {
  return FindListBy<&Dto::orderItemGroupId>(orderItemGroupId);
}

}  // namespace Vantle
