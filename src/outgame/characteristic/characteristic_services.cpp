/*
 * Builds what the characteristic pages show from the player's stored characteristics and the
 * master tables, and runs the two operations that spend materials. The queries return their
 * payload directly; changing a characteristic writes to the selected team in the same call.
 * Reinforcement and limit break send just the characteristic's id, and their reply handlers store
 * the reply through StoreSpending before they build the result from the stored state. That order
 * matters, because the rank nodes and the money in the result are read after the update. The
 * finished result then reaches the page through OnCompleteHandler.
 */
#include "outgame/characteristic/characteristic_services.h"

#include "base/whole_numbers.h"
#include "data/master_repositories.h"
#include "domain/activeskill/active_skill_payloads.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/item/item_information.h"
#include "domain/organization/change_organization.h"
#include "domain/organization/organization_information.h"
#include "domain/skill/skill_factories.h"
#include "net/requests/player_requests.h"
#include "services/request_then.h"

namespace Vantle {
namespace {

// For characteristics that have to be in the player's store; the callers use the result without a
// null check of their own.
std::shared_ptr<PlayerCharacteristic> OwnedCharacteristic(CharacteristicType type) {
  return NotNull(PlayerCharacteristicRepository().Find(type), "the player's characteristic");
}

std::shared_ptr<OrganizationInformation> SelectedTeam() {
  return NotNull(OrganizationInformationRepository::SelectedOrganization(), "the selected team");
}

SharedList<CharacteristicReinforcementMaterialPayload> MaterialsOf(int materialGroupId) {
  SharedList<CharacteristicReinforcementMaterialPayload> materials;
  for (const auto& row : MasterOccupationMaterialRepository().FindByMaterialGroupId(materialGroupId)) {
    materials.push_back(CharacteristicReinforcementMaterialPayloadFactory().Create(*row));
  }
  return materials;
}

// An empty list gives false, so a material group without rows counts as having nothing short.
bool AnyLacking(const SharedList<CharacteristicReinforcementMaterialPayload>& materials) {
  return std::ranges::any_of(materials, [](const auto& material) { return material->IsLacking(); });
}

// What both operations do first with their reply: the spent items, the money left, and the characteristic as the
// server now has it.
template <class Reply>
std::shared_ptr<PlayerCharacteristic> StoreSpending(const Reply& reply) {
  SetItemInformationService().Set(reply.usedUserItemDtoList);
  // The reply brings the balance that is left, not the amount spent, so it replaces the money and
  // nothing is subtracted here. Both result payloads read the player's money after this step.
  PlayerRepository::LoggedInPlayer().SetMoney(reply.totalGameMoney);
  const auto characteristic =
      PlayerCharacteristicFactory().Create(Deref(reply.userOccupationDto, "the occupation in the reply"));
  PlayerCharacteristicRepository().Set(characteristic);
  return characteristic;
}

}  // namespace

std::shared_ptr<CharacteristicListPayload> GetCharacteristicListService::Get() const {
  const auto current = OwnedCharacteristic(SelectedTeam()->CharacteristicType);
  auto payload = std::make_shared<CharacteristicListPayload>();
  payload->CurrentCharacteristic = CharacteristicPayloadFactory().Create(current);
  for (const auto& characteristic : PlayerCharacteristicRepository().GetAll()) {
    // Pointers are compared, not types: the current characteristic is left out because Find and
    // GetAll give the same stored object. If either handed out copies, it would be listed twice.
    if (characteristic != current)
      payload->Characteristics.push_back(CharacteristicPayloadFactory().Create(characteristic));
  }
  return payload;
}

std::shared_ptr<ChangeCharacteristicPayload> ChangeCharacteristicService::Change(CharacteristicType afterType) const {
  const auto team = SelectedTeam();
  // Taken before the change below, since the payload needs the type that the team had and the team
  // no longer tells it afterwards.
  const CharacteristicType beforeType = team->CharacteristicType;
  SetOrganizationCharacteristic(*team, afterType);
  return Share(ChangeCharacteristicPayload{CharacteristicPayloadFactory().Create(OwnedCharacteristic(beforeType)),
                                           CharacteristicPayloadFactory().Create(OwnedCharacteristic(afterType))});
}

std::shared_ptr<CharacteristicDetailPayload> GetCharacteristicDetailService::Get(CharacteristicType type) const {
  const auto characteristic = OwnedCharacteristic(type);
  // The nodes start at rank 1, so ranks already reached are included, unlike the list after a
  // limit break, which starts beyond the unlocked rank.
  return Share(CharacteristicDetailPayload{CharacteristicPayloadFactory().Create(characteristic),
                                           CharacteristicRankNodePayloadFactory(characteristic).CreateList(1)});
}

std::shared_ptr<CharacteristicReinforcementConditionPayload> GetCharacteristicReinforcementConditionService::Get(
    CharacteristicType type) const {
  const auto characteristic = OwnedCharacteristic(type);
  // The row of the rank held now, not of the next one, decides the materials and the cost factor
  // of the step.
  const auto rank = NotNull(MasterOccupationRankRepository().FindFromRank(type, characteristic->Rank),
                            "the master row of the characteristic's rank");
  auto payload = std::make_shared<CharacteristicReinforcementConditionPayload>();
  payload->Materials = MaterialsOf(rank->occupationMaterialGroupId);
  // Only materials are judged here. Too little money does not show in the status; Cost and Player
  // are both in the payload for the receiver to compare.
  payload->Status = AnyLacking(payload->Materials) ? CharacteristicReinforcementConditionStatus::LackMaterial
                                                   : CharacteristicReinforcementConditionStatus::None;
  // The product is computed in float and its fraction is cut off, not rounded: a base cost of 150
  // with a correction of 1.25 gives 187.5, and so 187.
  payload->Cost =
      TruncateToInt(static_cast<float>(characteristic->ReinforcementBaseCost) * rank->synthesisGameMoneyCorrection);
  payload->Player = PlayerRepository::Player();
  return payload;
}

std::shared_ptr<CharacteristicLimitBreakthroughConditionPayload>
GetCharacteristicLimitBreakthroughConditionService::Get(CharacteristicType type) const {
  const auto characteristic = OwnedCharacteristic(type);
  auto payload = std::make_shared<CharacteristicLimitBreakthroughConditionPayload>();
  // A limit is looked up by the rank behind it: a characteristic at rank 10 asks for the row of
  // rank 11. Without a row, only the Error status is set and materials, cost and player keep their
  // defaults, so Status has to be read before the rest.
  const auto limit = MasterOccupationMaximumRepository().Find(type, characteristic->Rank + 1);
  if (!limit) {
    payload->Status = CharacteristicLimitBreakthroughConditionStatus::Error;
    return payload;
  }
  payload->Materials = MaterialsOf(limit->materialGroupId);
  payload->Status = AnyLacking(*payload->Materials) ? CharacteristicLimitBreakthroughConditionStatus::LackMaterial
                                                    : CharacteristicLimitBreakthroughConditionStatus::None;
  payload->Cost = characteristic->ReinforcementBaseCost * limit->synthesisGameMoneyCorrection;
  payload->Player = PlayerRepository::Player();
  return payload;
}

void ReinforceCharacteristicService::Reinforce(CharacteristicType type) {
  RequestFor<SaveRankUpOccupationRequest>(
      this,
      [](const SaveRankUpOccupationResponseDto& reply) {
        // Has to come first: the nodes below are built from the updated characteristic, and the
        // money in the result is the balance stored here.
        const auto characteristic = StoreSpending(reply);
        const CharacteristicRankNodePayloadFactory nodes(characteristic);
        // Rank is already the new one. After a step from 4 to 5, this is the node of rank 5 and
        // the next node in the result is that of rank 6.
        const auto reached = nodes.Create(characteristic->Rank);
        // Stored before the result is returned, so a completion handler that reads the player's
        // skills finds those of the reply.
        PlayerActiveSkillInformationRepository().Set(
            PlayerActiveSkillInformationFactory().Create(reply.userPlayerSkillDto));
        // The node of the following rank is passed on without NotNull, unlike in Break, so
        // receivers should not count on it being there.
        return Share(ReinforceCharacteristicResultPayload{CharacteristicPayloadFactory().Create(characteristic),
                                                          reached, nodes.Create(characteristic->Rank + 1),
                                                          PlayerRepository::Player()->Money});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(OwnedCharacteristic(type)->Id);
}

void BreakCharacteristicLimitService::Break(CharacteristicType type) {
  RequestFor<SaveOccupationMaximumBreakRequest>(
      this,
      [](const SaveOccupationMaximumBreakResponseDto& reply) {
        const auto characteristic = StoreSpending(reply);
        const CharacteristicRankNodePayloadFactory nodes(characteristic);
        // The broken limit opens the next rank but does not reach it. With Rank at 10, the
        // unlocked node is that of rank 11, and the list in the result starts at rank 12.
        const auto unlocked = NotNull(nodes.Create(characteristic->Rank + 1), "the rank behind the broken limit");
        return Share(BreakCharacteristicLimitResultPayload{CharacteristicPayloadFactory().Create(characteristic),
                                                           unlocked, nodes.CreateList(unlocked->RankNumber + 1),
                                                           PlayerRepository::Player()->Money});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(OwnedCharacteristic(type)->Id);
}

}  // namespace Vantle
