#include "services/reward/mandate_services.h"

#include <algorithm>

#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/texts/mandates.h"
#include "core/util/time_utility.h"
#include "domain/player/player.h"
#include "net/requests/reward_requests.h"
#include "services/request_then.h"
#include "services/reward/givings.h"

namespace Vantle {
namespace {

void SortMandates(SharedList<MandateInformation>& mandates) {
  std::stable_sort(mandates.begin(), mandates.end(),
                   [](const auto& a, const auto& b) { return GetMandateService::CompareMandate(*a, *b) < 0; });
}

// What one category's open mandates add up to.
struct OpenMandates {
  SharedList<MandateInformation> List;
  int AchievementCount = 0;
};

OpenMandates StoreOpen(const MandateInformationFactory& factory, const std::vector<OrderInformationDto>& rows,
                       MandateCategory category) {
  OpenMandates open;
  for (const OrderInformationDto& row : rows) {
    const auto mandate = factory.Create(row, category);
    MandateInformationRepository().Set(mandate);
    open.List.push_back(mandate);
    if (mandate->Status == MandateStatus::Completed) ++open.AchievementCount;
  }
  return open;
}

void StoreReceived(const MandateInformationFactory& factory, const std::vector<OrderInformationDto>& rows,
                   MandateCategory category) {
  for (const OrderInformationDto& row : rows) MandateInformationRepository().Set(factory.Create(row, category));
}

// Also gives the reading times of this listing, which are saved once the listing has been handed on.
std::pair<std::shared_ptr<MandateListPayload>, std::shared_ptr<UserLocalData>> StoreMandates(
    const GetMyOrdersResponseDto& reply) {
  const MandateInformationRepository store;
  store.Clear();
  const auto localData = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  const int64_t now = TimeUtility::NowUnitxTime();
  const MandateInformationFactory factory;  // Reads the reading times as they were before this listing.

  OpenMandates regular = StoreOpen(factory, reply.orderInformationDtoList, MandateCategory::Regular);
  for (const auto& mandate : regular.List) localData->regularMandateReadingTime[mandate->Id] = now;
  StoreReceived(factory, reply.receivedOrderInformationDtoList, MandateCategory::Regular);
  localData->dailyWorkMandateReadingTime = now;
  OpenMandates daily = StoreOpen(factory, reply.dailyOrderInformationDtoList, MandateCategory::DailyWork);
  StoreReceived(factory, reply.receivedDailyOrderInformationDtoList, MandateCategory::DailyWork);

  auto payload = std::make_shared<MandateListPayload>();
  payload->BalloonMessage = GetMandateService::BalloonMessage();

  auto all = store.GetAll();
  SortMandates(all);
  store.Clear();
  for (const auto& mandate : all) store.Set(mandate);
  SortMandates(regular.List);
  SortMandates(daily.List);
  payload->RegularMandate = std::move(regular.List);
  payload->DailyWorkMandate = std::move(daily.List);
  payload->RegularAchievementCount = regular.AchievementCount;
  payload->DailyWorkAchievementCount = daily.AchievementCount;
  return {payload, localData};
}

// The follow-up of a chain is stored as read, so that it is not marked New at the next listing.
std::shared_ptr<MandateInformation> StoreNext(const SaveClearOrderResponseDto& reply, MandateCategory category) {
  if (!reply.nextOrderInformationDto || reply.nextOrderInformationDto->id == 0) return nullptr;
  const OrderInformationDto& row = *reply.nextOrderInformationDto;
  const auto next = MandateInformationFactory().Create(row, category);
  const auto localData = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  if (category == MandateCategory::DailyWork) {
    localData->dailyWorkMandateReadingTime = TimeUtility::NowUnitxTime();
  } else {
    localData->regularMandateReadingTime[row.id] = Util::FromDateTime(row.startDate);
  }
  MandateInformationRepository().Set(next);
  LocalStorage::SaveToFile(localData);
  return next;
}

SharedList<MandateInformation> ChallengingOf(MandateCategory category) {
  return MandateInformationRepository().FindChallengingByCategory(category);
}

SharedList<MandateInformation> AchievedOf(MandateCategory category) {
  return MandateInformationRepository().FindAchievedByCategory(category);
}

}  // namespace

int GetMandateService::CompareMandate(const MandateInformation& a, const MandateInformation& b) {
  const bool aDone = a.Status == MandateStatus::Completed;
  const bool bDone = b.Status == MandateStatus::Completed;
  if (aDone && !bDone) return -1;
  if (bDone && !aDone) return 1;
  return 0;
}

// Asked again after each reward collected, so that the words never speak of rewards that are no longer waiting. Only
// mandates that are new, like none at all, give the words that there is nothing: the page has always said so.
const char* GetMandateService::BalloonMessage() {
  bool anyInProgress = false;
  for (const auto& mandate : MandateInformationRepository().GetAll()) {
    if (mandate->Status == MandateStatus::Completed) return GameString::MandateBalloonMessageReceivableReward;
    anyInProgress = anyInProgress || mandate->Status == MandateStatus::InProgress;
  }
  return anyInProgress ? GameString::MandateBalloonMessageNotAchievedAndNotReceivableReward
                       : GameString::MandateBalloonMessageAllCompletedAndAllRewardReceived;
}

void GetMandateService::Get() {
  RequestFor<GetMyOrdersRequest>(
      this, [](const GetMyOrdersResponseDto& reply) { return StoreMandates(reply); },
      // Only a listing that the player has been shown marks its mandates read.
      [this](const auto& stored) {
        OnCompleteHandler(stored.first);
        if (MarksRead) LocalStorage::SaveToFile(stored.second);
      })
      ->Send();
}

std::shared_ptr<ChallengingMandateListPayload> GetChallengingMandateService::Get() const {
  return Share(ChallengingMandateListPayload{ChallengingOf(MandateCategory::Regular),
                                             ChallengingOf(MandateCategory::DailyWork)});
}

std::shared_ptr<AchievedMandateListPayload> GetAchievedMandateService::Get() const {
  return Share(
      AchievedMandateListPayload{AchievedOf(MandateCategory::Regular), AchievedOf(MandateCategory::DailyWork)});
}

void ReceiveMandateRewardService::Receive(int id, MandateCategory category) {
  RequestFor<SaveClearOrderRequest>(
      this, [id, category](const SaveClearOrderResponseDto& reply) { return TakeIn(reply, id, category); },
      [this](const auto& taken) { OnCompleteHandler(taken); })
      ->Send(id, category);
}

// The rewards are built before anything changes. A user file that cannot be written after they were credited sends the
// player to the title, whose login reads the reward and the chain from the server.
std::shared_ptr<ReceiveMandateRewardResultPayload> ReceiveMandateRewardService::TakeIn(
    const SaveClearOrderResponseDto& reply, int id, MandateCategory category) {
  const Givings givings(reply);
  givings.Credit();
  const auto mandate = MandateInformationRepository().Find(category, id);
  if (mandate) mandate->SetRecevedStatus(reply.serverTime);
  const auto next = StoreNext(reply, category);
  return Share(ReceiveMandateRewardResultPayload{mandate, PlayerRepository::Player(), next});
}

}  // namespace Vantle
