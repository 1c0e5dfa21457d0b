/*
 * Turns the server's orders into mandates and answers queries on the stored ones.
 * MandateInformationFactory combines an order with its master reward rows and with the reading
 * times saved on the device, which tell a New mandate from one in progress. The repository then
 * selects by category, id or status. Receiving a reward changes the stored mandate through
 * SetRecevedStatus, so the status queries look at the current value each time.
 */
#include "domain/reward/mandate_information.h"

#include "base/log.h"
#include "core/constants/game_constant.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/util/time_utility.h"
#include "data/master_repositories.h"
#include "data/wire/reply_records.h"

namespace Vantle {

// Only the status and the date change; progress and the completion date stay. From then on
// FindAchievedByCategory returns the mandate and FindChallengingByCategory leaves it out.
void MandateInformation::SetRecevedStatus(std::string receivedDate) {
  Status = MandateStatus::Received;
  ReceivedDate = std::move(receivedDate);
}

std::shared_ptr<MandateRewardInformation> MandateRewardInformationFactory::Create(const MasterOrderItemDto& row) const {
  const auto item = MasterItemRepository().Find(row.itemId);
  if (!item) {
    Log::Error("masterItemDto is null. itemId={0}", row.itemId);
    return nullptr;
  }
  // The character table is searched only for items of a character category. If it has no match,
  // the reward is still built, with a CharacterId of 0.
  const auto character =
      IsCharacterCategory(item->itemCategoryId) ? MasterCharacterRepository().FindByItemId(row.itemId) : nullptr;
  return Share(MandateRewardInformation{
      .ItemId = row.itemId,
      .CharacterId = character ? character->id : 0,
      .CategoryId = item->itemCategoryId,
      .Count = row.amount,
      .Name = item->name,
  });
}

MandateInformationFactory::MandateInformationFactory()
    : userLocalData(NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file")),
      nowUnixTime(TimeUtility::NowUnitxTime()) {}

std::shared_ptr<MandateInformation> MandateInformationFactory::Create(const OrderInformationDto& order,
                                                                      MandateCategory category) const {
  // A reward whose item has no master row comes back null and is dropped by WithoutAbsent, so the
  // mandate may list fewer rewards than there are rows here.
  const auto rewardRows = MasterOrderItemRepository().FindByItemGroupId(order.orderItemGroupId);
  return Share(MandateInformation{
      .Id = order.id,
      .Name = order.name,
      .Category = category,
      .Status = StatusOf(order, category),
      .Progress = {.Max = order.orderResultGoal, .Value = order.orderResult},
      .LimitDate = order.limitDate,
      .RewaordItems = WithoutAbsent(CreateEach(MandateRewardInformationFactory(), rewardRows)),
      .CompletedDate = order.completeDate,
      .ReceivedDate = order.receivedDate,
  });
}

// The reading times matter only to orders in progress; a completed or received order is never New.
MandateStatus MandateInformationFactory::StatusOf(const OrderInformationDto& order, MandateCategory category) const {
  switch (order.orderStatus) {
    case GameConstant::ORDER_STATUS_INPROGRESS:
      return IsUnread(order, category) ? MandateStatus::New : MandateStatus::InProgress;
    case GameConstant::ORDER_STATUS_ACHIEVEMENT: return MandateStatus::Completed;
    case GameConstant::ORDER_STATUS_RECEIVED: return MandateStatus::Received;
    default: return MandateStatus::None;
  }
}

bool MandateInformationFactory::IsUnread(const OrderInformationDto& order, MandateCategory category) const {
  switch (category) {
    case MandateCategory::Regular: {
      const int64_t start = Util::FromDateTime(order.startDate);
      // Regular mandates have a reading time for each id. With a start of 1000, a reading at 900
      // leaves the mandate New and one at 1000 does not. A start of -1 is no usable time and never
      // makes it New.
      return start != -1 && userLocalData->regularMandateReadingTime.Get(order.id) < start;
    }
    case MandateCategory::DailyWork: {
      const int64_t readingTime = userLocalData->dailyWorkMandateReadingTime;
      // Daily work shares one reading time, so all of it is New until the first reading of the
      // day. The second test keeps a reading time later than now, as after the clock was set back,
      // from counting as unread.
      return !TimeUtility::IsToday(readingTime) && readingTime < nowUnixTime;
    }
  }
  return false;
}

std::shared_ptr<MandateInformation> MandateInformationRepository::Find(MandateCategory category, int id) const {
  return FirstRecordWhere(Stored(),
                          [&](const auto& mandate) { return mandate.Category == category && mandate.Id == id; });
}

SharedList<MandateInformation> MandateInformationRepository::FindByCategory(MandateCategory category) const {
  return AllWith(&MandateInformation::Category, category);
}

// A walk: a mandate's status changes where it is stored, when its reward is received, which an index would not see.
SharedList<MandateInformation> MandateInformationRepository::FindByStatus(MandateStatus status) const {
  return RecordsWhere(Stored(), [&](const MandateInformation& mandate) { return mandate.Status == status; });
}

// Together with FindAchievedByCategory this splits a category in two without overlap; a mandate
// with status None falls on this side.
SharedList<MandateInformation> MandateInformationRepository::FindChallengingByCategory(MandateCategory category) const {
  return RecordsWhere(FindByCategory(category),
                      [](const auto& mandate) { return mandate.Status != MandateStatus::Received; });
}

SharedList<MandateInformation> MandateInformationRepository::FindAchievedByCategory(MandateCategory category) const {
  return RecordsWhere(FindByCategory(category),
                      [](const auto& mandate) { return mandate.Status == MandateStatus::Received; });
}

}  // namespace Vantle
