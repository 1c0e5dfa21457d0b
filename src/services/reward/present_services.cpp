#include "services/reward/present_services.h"

#include "domain/equipment/equipment_information.h"
#include "domain/equipment/equipment_recipe_information.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"
#include "net/requests/reward_requests.h"
#include "services/request_then.h"

namespace Vantle {
namespace {

void CreditPresents(const SavePresentReceivedResponseDto& reply) {
  Player& player = PlayerRepository::LoggedInPlayer();
  if (reply.givingGameMoney > 0) player.AddMoney(reply.givingGameMoney);
  if (reply.givingChargeMoney > 0) player.AddChargePoint(reply.givingChargeMoney);
  if (reply.givingGachaPoint > 0) player.AddGachaPoint(reply.givingGachaPoint);
  AddMemberInformationService().Add(reply.givingUserCharacterDtoList);
  SetItemInformationService().Add(reply.givingUserItemDtoList);
  for (const UserEquipmentDto& row : reply.givingUserEquipmentDtoList) {
    EquipmentInformationRepository().Set(EquipmentInformationFactory().Create(row));
  }
  SetEquipmentRecipeInformationService().Set(reply.givingUserRecipeDtoList);
}

}  // namespace

void GetPresentBoxListService::Get() {
  RequestFor<GetPresentBoxListRequest>(this, [this](const auto& reply) {
    if (!reply.userMailDtoList)
      return OnCompleteHandler.CallOnce(std::make_shared<PresentItemListPayload>(SharedList<PresentItemInformation>{}));
    const PresentItemInformationRepository store;
    store.Clear();
    for (const UserMailDto& row : *reply.userMailDtoList) store.Set(PresentItemInformationFactory().Create(row));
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
  RequestFor<SavePresentReceivedRequest>(this, [this, receivedTypeId, id](const auto& reply) {
    constexpr int MostAtOnce = 20;
    CreditPresents(reply);
    const PresentItemInformationRepository store;
    auto received =
        receivedTypeId == All ? store.GetList(0, MostAtOnce) : SharedList<PresentItemInformation>{store.Find(id)};
    std::erase(received, nullptr);
    store.SubtractUserMailTotalCount(static_cast<int>(received.size()));
    for (const auto& present : received) store.Remove(present);
    OnCompleteHandler.CallOnce(
        Share(ReceivePresentItemResultPayload{received, store.GetAll().empty(), PlayerRepository::Player()}));
  })->Send(receivedTypeId, id);
}

}  // namespace Vantle
