/*
 * Works out what one more level of a piece would cost and give, and buys that level from the
 * server. The condition service reads stored player data and master tables, changes nothing, and
 * sums up its answer in a status beside the new stats, the cost and the materials. The reinforce
 * service leaves the stored data alone until the reply comes. It then writes used items, gold and
 * the new piece to the stores, and OnCompleteHandler is called with the result.
 */
#include "outgame/equipment/reinforce_services.h"

#include "base/log.h"
#include "base/whole_numbers.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "net/requests/equipment_requests.h"
#include "services/request_then.h"

namespace Vantle {

std::shared_ptr<EquipmentReinforcementConditionPayload> GetEquipmentReinforcementConditionService::Get(
    int userEquipmentId) const {
  using Status = EquipmentReinforcementConditionStatus;
  const auto player = PlayerRepository::Player();
  const auto before = NotNull(EquipmentInformationRepository().Find(userEquipmentId), "the equipment to reinforce");
  const auto unchanged = [&](Status status) {
    // With nothing left to buy, the present stats stand in as the next ones, so a comparison shows
    // no change. The cost is 0 and there is no material list.
    return std::make_shared<EquipmentReinforcementConditionPayload>(status, before, before->Hitpoint,
                                                                    before->AttackPower, before->Defence,
                                                                    before->RecoveryPower, 0, player, std::nullopt);
  };
  const auto error = [&](const char* reason) {
    Log::Warning(reason);
    return std::make_shared<EquipmentReinforcementConditionPayload>(Status::Error, before, 0, 0, 0, 0, 0, player,
                                                                    std::nullopt);
  };

  const MasterEquipmentLevelRepository levels;
  // The row of the present level holds the materials and the price correction; the row one level
  // up holds the stat corrections. A step from 4 to 5 is thus paid by row 4 and measured by row 5.
  const auto level = levels.Find(before->LevelGroupId, before->Level);
  if (!level) return error("masterEquipmentLevelDto is null.");
  // Asked before the materials, so that a piece at its last level reports LevelLimit even if its
  // row has no material group to find.
  if (level->maxLevelFlag) return unchanged(Status::LevelLimit);
  const auto rows = MasterEquipmentLevelupMaterialRepository().FindByGroupId(level->equipmentMaterialGroupId);
  if (rows.empty()) return error("masterEquipmentLevelupMaterialDtoList is null.");

  Status status = Status::None;
  SharedList<EquipmentReinforcementMaterialPayload> materials;
  for (const auto& row : rows) {
    materials.push_back(EquipmentReinforcementMaterialPayloadFactory().Create(*row));
    // The loop goes on after a shortage, because the payload carries every material row and not
    // just the first lacking one.
    if (materials.back()->IsLacking()) status = Status::LackMaterial;
  }

  const auto equipment = NotNull(MasterEquipmentRepository().Find(before->EquipmentId), "the master equipment");
  const float price = static_cast<float>(equipment->synthesisGameMoney) * level->synthesisGameMoneyCorrection;
  // The fraction is dropped: 125 gold with a correction of 1.5 gives 187.5 and costs 187.
  const int cost = TruncateToInt(price);

  // Starts as a copy of the present stats, so they stay as they are when no row exists for the
  // next level.
  BaseStats after = *before;
  if (const auto next = levels.Find(before->LevelGroupId, before->Level + 1)) {
    after.Hitpoint =
        EquipmentInformationPrameterSpecification::Calculate(equipment->hitPoint, next->hitPointCorrection);
    after.AttackPower = EquipmentInformationPrameterSpecification::Calculate(equipment->attack, next->attackCorrection);
    after.Defence = EquipmentInformationPrameterSpecification::Calculate(equipment->defense, next->defenseCorrection);
    after.RecoveryPower =
        EquipmentInformationPrameterSpecification::Calculate(equipment->recover, next->recoverCorrection);
  }

  // Too little gold is the shortage that the player hears of, even when materials are short as well.
  if (cost > Deref(player, "the player").Money) status = Status::LackMoney;
  // Reached with None only if no shortage was found. A cost equal to the player's gold still
  // counts as Possible.
  if (status == Status::None) status = Status::Possible;
  return std::make_shared<EquipmentReinforcementConditionPayload>(status, before, after.Hitpoint, after.AttackPower,
                                                                  after.Defence, after.RecoveryPower, cost, player,
                                                                  std::move(materials));
}

void ReinforceEquipmentService::Reinforce(int userPlayerEquipmentId) {
  const auto request = RequestFor<SaveEquipmentLevelUpRequest>(
      this,
      [](const SaveEquipmentLevelUpResponseDto& reply) {
        const UserEquipmentDto& dto = Deref(reply.userEquipmentDto, "the reinforced equipment");
        const auto equipment = EquipmentInformationFactory().Create(dto);
        SetItemInformationService().Set(reply.usedUserItemDtoList);
        Player& player = PlayerRepository::LoggedInPlayer();
        player.SetMoney(reply.totalGameMoney);
        const EquipmentInformationRepository equipments;
        if (const auto old = equipments.Find(dto.id)) equipments.Remove(old);
        equipments.Set(equipment);
        // The gold is read after SetMoney, so the result carries the total from the reply.
        return Share(ReinforceEquipmentResultPayload{EquipmentPayloadFactory(false).Create(equipment), player.Money});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); });
  saveEquipmentLevelUpRequest = request;
  request->Send(userPlayerEquipmentId);
}

}  // namespace Vantle
