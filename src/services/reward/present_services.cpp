/*
 * Lists the waiting presents and the history of received ones, and collects presents. Each request
 * answers through its service's OnCompleteHandler. Listing refills the present store, and a later
 * collection reads from that store which presents were taken, so its result depends on the last
 * listing.
 */
#include "services/reward/present_services.h"

#include "domain/player/player.h"
#include "net/requests/reward_requests.h"
#include "services/request_then.h"
#include "services/reward/givings.h"

namespace Vantle {

void GetPresentBoxListService::Get() {
  RequestFor<GetPresentBoxListRequest>(
      this,
      [](const auto& reply) {
        // A reply without a list shows an empty page but leaves the store and its count alone,
        // whereas a list with no rows clears the store.
        if (!reply.userMailDtoList)
          return std::make_shared<PresentItemListPayload>(SharedList<PresentItemInformation>{});
        // Built in full before Clear, so that a row that throws leaves the old presents in place.
        SharedList<PresentItemInformation> presents;
        for (const UserMailDto& row : *reply.userMailDtoList)
          presents.push_back(PresentItemInformationFactory().Create(row));
        const PresentItemInformationRepository store;
        store.Clear();
        for (auto& present : presents) store.Set(std::move(present));
        store.SetUserMailTotalCount(reply.userMailTotalCount);
        return std::make_shared<PresentItemListPayload>(store.GetAll());
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send();
}

void GetPresentReceiveHistoryListService::Get() {
  RequestFor<GetLogPresentBoxListRequest>(this, NothingToTakeIn, [this](const auto& reply) {
    SharedList<PresentReceiveHistoryInformation> histories;
    for (const LogUserMailDto& row : reply.logUserMailDtoList) {
      // Rows for which the factory gives null are left out of the history.
      if (auto history = PresentReceiveHistoryInformationFactory().Create(row)) histories.push_back(std::move(history));
    }
    OnCompleteHandler(std::make_shared<PresentReceiveHistoryListPayload>(histories));
  })->Send();
}

void ReceivePresentItemService::Receive(int receivedTypeId, int id) {
  RequestFor<SavePresentReceivedRequest>(
      this, [receivedTypeId, id](const auto& reply) { return TakeIn(reply, receivedTypeId, id); },
      [this](const auto& taken) { OnCompleteHandler(taken); })
      ->Send(receivedTypeId, id);
}

std::shared_ptr<ReceivePresentItemResultPayload> ReceivePresentItemService::TakeIn(
    const SavePresentReceivedResponseDto& reply, int receivedTypeId, int id) {
  constexpr int MostAtOnce = 20;
  const Givings givings(reply);
  const PresentItemInformationRepository store;
  // The reply is not asked which presents were taken. For All they are the first 20 at most in the
  // store, so of 25 held 5 remain; `id` counts only otherwise.
  auto received =
      receivedTypeId == All ? store.GetList(0, MostAtOnce) : SharedList<PresentItemInformation>{store.Find(id)};
  // A present that the store no longer holds was taken on another page or device; it is neither counted nor removed
  // twice, and the next listing brings the server's count.
  std::erase(received, nullptr);
  givings.Credit();
  store.SubtractUserMailTotalCount(static_cast<int>(received.size()));
  for (const auto& present : received) store.Remove(present);
  // The store is asked whether it is empty only after the removals, so the answer covers what is
  // left.
  return Share(ReceivePresentItemResultPayload{received, store.GetAll().empty(), PlayerRepository::Player()});
}

}  // namespace Vantle
