// Creating, reinforcing, protecting and selling equipment.
#include <cmath>

#include "base/whole_numbers.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"

namespace Vantle::Server {
namespace {

// Makes a piece from a recipe. The recipe has to be among the account's own as well as in the
// master data, and the box needs a free place before anything is paid: with room for 50, the 50th
// piece can be made and the 51st cannot.
void Forge(Call& call, const SaveForgeEquipmentRequestDto& request, SaveForgeEquipmentResponseDto& reply) {
  Account& account = call.account;
  const GetMasterResponseDto& master = call.game.master;
  Named(FindBy(account.userRecipeDtoList, &UserRecipeDto::recipeId, request.recipeId));
  const MasterRecipeDto& recipe = Named(FindById(master.masterRecipeDtoList, request.recipeId));
  RefuseUnless(std::ssize(account.userEquipmentDtoList) < account.maxPlayerEquipmentBoxCount,
               ResultCode::EQUIPMENT_BOX_MAX_AMOUNT);

  PayCurrency(account, ItemId::Gold, recipe.synthesisGameMoney);
  // The recipe points to a group of rows, each a material to pay. The reply carries what PayItems
  // answers, so the client can update its stacks.
  const auto materials = AllBy(master.masterRecipeMaterialDtoList, &MasterRecipeMaterialDto::recipeMaterialGroupId,
                               recipe.recipeMaterialGroupId);
  reply.usedUserItemDtoList = PayItems(account, RewardsOf(materials));
  reply.userEquipmentDto = AddEquipment(call, recipe.equipmentId);
  reply.totalGameMoney = account.gameMoney;
  CountDeed(call, Deed::Forge);
}

void Reinforce(Call& call, const SaveEquipmentLevelUpRequestDto& request, SaveEquipmentLevelUpResponseDto& reply) {
  Account& account = call.account;
  // A reference into the account, so the new level lands in the stored row without being written
  // back. It has to stay valid through both payments: no step between may add or remove equipment.
  UserEquipmentDto& piece = Named(FindById(account.userEquipmentDtoList, request.userEquipmentId));
  const MasterEquipmentDto& equipment = call.game.Equipment(piece.equipmentId);
  // The row of the present level holds the price and the materials for the step to the next, so
  // the level may be raised only after both are paid.
  const MasterEquipmentLevelDto& level = call.game.EquipmentLevel(equipment, piece.equipmentLevelNumber);
  RefuseUnless(!level.maxLevelFlag);

  const float price = static_cast<float>(equipment.synthesisGameMoney) * level.synthesisGameMoneyCorrection;
  // Cut down to whole gold: 150 * 1.25 = 187.5 costs 187.
  PayCurrency(account, ItemId::Gold, static_cast<int>(price));
  const auto materials =
      AllBy(call.game.master.masterEquipmentLevelupMaterialDtoList,
            &MasterEquipmentLevelupMaterialDto::equipmentMaterialGroupId, level.equipmentMaterialGroupId);
  reply.usedUserItemDtoList = PayItems(account, RewardsOf(materials));
  ++piece.equipmentLevelNumber;
  reply.userEquipmentDto = piece;
  reply.totalGameMoney = account.gameMoney;
  CountDeed(call, Deed::Reinforce);
}

void ProtectEquipment(Call& call, const SaveEquipmentFavoriteRequestDto& request, SaveEquipmentFavoriteResponseDto&) {
  // The account keeps this flag as a number, and SellEquipment sells only pieces where it is 0.
  Named(FindById(call.account.userEquipmentDtoList, request.userEquipmentId)).favoriteFlag =
      request.favoriteFlag ? 1 : 0;
}

void SellEquipment(Call& call, const SaveSaleEquipmentRequestDto& request, SaveSaleEquipmentResponseDto& reply) {
  Account& account = call.account;
  RefuseUnless(!request.userEquipmentDtoList.empty());
  for (const UserEquipmentDto& named : request.userEquipmentDtoList) {
    // A copy, because the row is erased just below while its level and equipment id are still
    // needed for the price. An id listed twice is not found the second time, so a piece cannot be
    // paid for twice.
    const UserEquipmentDto piece = Named(FindById(account.userEquipmentDtoList, named.id));
    // A protected piece is refused, and so is one that any of the player's sets has equipped,
    // which keeps the sets from pointing at equipment that is gone.
    RefuseUnless(piece.favoriteFlag == 0 &&
                 !FindBy(account.userPlayerSetDtoList, &UserPlayerSetDto::userEquipmentId, piece.id));
    std::erase_if(account.userEquipmentDtoList, [&](const auto& row) { return row.id == piece.id; });

    const MasterEquipmentDto& equipment = call.game.Equipment(piece.equipmentId);
    const float correction =
        call.game.EquipmentLevel(equipment, piece.equipmentLevelNumber).givingSaleGameMoneyCorrection;
    // Rounded up for each piece, unlike the sale of members: two pieces at 101 * 1.25 = 126.25
    // bring 127 each, 254 in all.
    AddGold(account, CeilToInt(static_cast<float>(equipment.givingSaleGameMoney) * correction));
  }
  reply.totalGameMoney = account.gameMoney;
}

}  // namespace

void AddEquipmentEndpoints(Routes& routes) {
  routes.Add(Forge);
  routes.Add(Reinforce);
  routes.Add(ProtectEquipment);
  routes.Add(SellEquipment);
}

}  // namespace Vantle::Server
