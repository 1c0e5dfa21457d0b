#include "services/reward/present_services.h"

#include "domain/player/player.h"
#include "net/requests/reward_requests.h"
#include "services/request_then.h"
#include "services/reward/givings.h"

namespace Vantle {

void GetPresentBoxListService::Get() {
  RequestFor<GetPresentBoxListRequest>(this, [this](const auto& reply) {
    if (!reply.userMailDtoList)
      return OnCompleteHandler.CallOnce(std::make_shared<PresentItemListPayload>(SharedList<PresentItemInformation>{}));
    SharedList<PresentItemInformation> presents;
    for (const UserMailDto& row : *reply.userMailDtoList)
      presents.push_back(PresentItemInformationFactory().Create(row));
    const PresentItemInformationRepository store;
    store.Clear();
    for (auto& present : presents) store.Set(std::move(present));
    store.SetUserMailTotalCount(reply.userMailTotalCount);
    OnCompleteHandler.CallOnce(std::make_shared<PresentItemListPayload>(store.GetAll()));
  })->Send();
}

void GetPresentReceiveHistoryListService::Get() {
  RequestFor<GetLogPresentBoxListRequest>(this, [this](const auto& reply) {
    SharedList<PresentReceiveHistoryInformation> histories;
    for (const LogUserMailDto& row : reply.logUserMailDtoList) {
      if (auto history = PresentReceiveHistoryInformationFactory().Create(row)) histories.push_back(std::move(history));
    }
    OnCompleteHandler.CallOnce(std::make_shared<PresentReceiveHistoryListPayload>(histories));
  })->Send();
}

void ReceivePresentItemService::Receive(int receivedTypeId, int id) {
  taken = nullptr;
  RequestFor<SavePresentReceivedRequest>(this, [this, receivedTypeId, id](const auto& reply) {
    if (!taken) taken = TakeIn(reply, receivedTypeId, id);
    OnCompleteHandler.CallOnce(taken);
  })->Send(receivedTypeId, id);
}

std::shared_ptr<ReceivePresentItemResultPayload> ReceivePresentItemService::TakeIn(
    const SavePresentReceivedResponseDto& reply, int receivedTypeId, int id) {
  constexpr int MostAtOnce = 20;
  const Givings givings(reply);
  const PresentItemInformationRepository store;
  auto received =
      receivedTypeId == All ? store.GetList(0, MostAtOnce) : SharedList<PresentItemInformation>{store.Find(id)};
  std::erase(received, nullptr);
  givings.Credit();
  store.SubtractUserMailTotalCount(static_cast<int>(received.size()));
  for (const auto& present : received) store.Remove(present);
  return Share(ReceivePresentItemResultPayload{received, store.GetAll().empty(), PlayerRepository::Player()});
}

}  // namespace Vantle
