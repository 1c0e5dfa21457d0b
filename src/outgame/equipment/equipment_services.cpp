/*
 * Answers the equipment pages from the local repositories and sends their sale and protection
 * requests. Queries build their payloads anew on each call. Commands change the local stores only
 * in their success callbacks, then report through OnCompleteHandler, which the caller sets
 * beforehand. The detail services share one repository slot: either setter fills it, and the
 * getter reads whatever was set last.
 */
#include "outgame/equipment/equipment_services.h"

#include "data/master_repositories.h"
#include "net/requests/equipment_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

// Keeps the order of the input, so a sorted list stays sorted as payloads.
SharedList<EquipmentPayload> PayloadsOf(const SharedList<EquipmentInformation>& equipments) {
  const EquipmentPayloadFactory factory(false);
  SharedList<EquipmentPayload> payloads;
  for (const auto& equipment : equipments) payloads.push_back(factory.Create(equipment));
  return payloads;
}

}  // namespace

std::shared_ptr<EquipmentStartPayload> StartEquipmentService::Start() const {
  return Share(EquipmentStartPayload{
      .Player = PlayerRepository::Player(),
      .Equipments = GetSortEquipmentListService().Get(),
      .Receipes = EquipmentRecipePayloadFactory().CreateList(),
      .EquipmentRecepeMaxCount = MasterRecipeRepository().Count(),
  });
}

// Owning 103 pieces with a limit of 100 gives 3; owning 98 gives 0, not -2.
int GetEquipmentOverCountService::Get() const {
  const int over = EquipmentInformationRepository().Count() - PlayerRepository::LoggedInPlayer().MaxEquipmentCount;
  return over > 0 ? over : 0;
}

// True already at the limit itself: with 100 of 100, Get returns 0 while this returns true.
bool GetEquipmentOverCountService::IsMax() const {
  return EquipmentInformationRepository().Count() >= PlayerRepository::LoggedInPlayer().MaxEquipmentCount;
}

SharedList<EquipmentPayload> GetSortEquipmentListService::Get() const {
  return PayloadsOf(EquipmentInformationRepository().SortList());
}

SharedList<EquipmentRecipePayload> GetSortEquipmentRecipeListService::Get() const {
  return EquipmentRecipePayloadFactory().CreateList();
}

void SellEquipmentService::Sell(int userEquipmentId) {
  RequestFor<SaveSaleEquipmentRequest>(
      this,
      [userEquipmentId](const auto& reply) {
        const EquipmentInformationRepository equipments;
        // Looked up before removal, so the result can still carry the sold piece. If it is not
        // found, removal is skipped but the money is updated all the same.
        const auto equipment = equipments.Find(userEquipmentId);
        if (equipment) equipments.Remove(equipment);
        PlayerRepository::LoggedInPlayer().SetMoney(reply.totalGameMoney);
        return Share(SellEquipmentResultPayload{PlayerRepository::Player(), equipment});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(userEquipmentId);
}

void ProtectEquipmentService::Protect(int userEquipmentId, bool protectFlag) {
  const auto equipment = EquipmentInformationRepository().Find(userEquipmentId);
  // This answer arrives before Protect returns, whereas a sent request answers later through its
  // callback.
  if (!equipment || equipment->IsProtected == protectFlag) return OnCompleteHandler(false);
  const auto request = std::make_shared<SaveEquipmentFavoriteRequest>();
  // The flag changes on success only, so a failed request leaves the piece as it was.
  request->OnSuccess({this, [equipment, protectFlag] { equipment->SetProtect(protectFlag); }},
                     {this, [this] { OnCompleteHandler(true); }});
  request->Send(userEquipmentId, protectFlag);
}

void SetEquipmentDetailService::Set(int userEquipmentId) const {
  EquipmentDetailRepository().Set(EquipmentInformationRepository().Find(userEquipmentId));
}

void SetRecipeEquipmentDetailService::Set(int equipmentId) const {
  // Takes the id of a kind of equipment, not of an owned piece, so the preview is created instead
  // of looked up.
  EquipmentDetailRepository().Set(EquipmentInformationFactory().CreatePreview(equipmentId));
}

std::shared_ptr<EquipmentDetailPayload> GetEquipmentDetailService::Get() const {
  return Share(EquipmentDetailPayload{EquipmentDetailRepository::Equipment(), false});
}

}  // namespace Vantle
