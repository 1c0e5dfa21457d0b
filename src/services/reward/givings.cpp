/*
 * Takes a reward in two steps: the constructor turns the reply's rows into domain objects, and
 * Credit then writes them to the player and the stores. Credit is meant to run once for each
 * reply, because money and item gains are added again on every call.
 */
#include "services/reward/givings.h"

#include "data/wire/endpoints/reward_dto.h"
#include "domain/equipment/equipment_information.h"
#include "domain/equipment/equipment_recipe_information.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"

namespace Vantle {

Givings::Givings(const SavePresentReceivedResponseDto& reply) : Givings(reply, ItemAmounts::AreGains) {}

Givings::Givings(const SaveClearOrderResponseDto& reply) : Givings(reply, ItemAmounts::AreTotals) {}

// Can stay out of the header because only the two constructors above use it. Both replies must
// name their fields alike.
template <class Reply>
Givings::Givings(const Reply& reply, ItemAmounts amounts)
    : gameMoney(reply.givingGameMoney),
      chargeMoney(reply.givingChargeMoney),
      gachaPoint(reply.givingGachaPoint),
      itemAmounts(amounts),
      items(reply.givingUserItemDtoList) {
  const int userId = PlayerRepository::LoggedInPlayer().Id;
  for (const UserCharacterDto& row : reply.givingUserCharacterDtoList) {
    members.push_back(MemberInformationFactory().Create(row, userId));
  }
  for (const UserEquipmentDto& row : reply.givingUserEquipmentDtoList) {
    equipment.push_back(EquipmentInformationFactory().Create(row));
  }
  for (const UserRecipeDto& row : reply.givingUserRecipeDtoList) {
    recipes.push_back(EquipmentRecipeInformationFactory().Create(row));
  }
}

void Givings::Credit() const {
  Player& player = PlayerRepository::LoggedInPlayer();
  // Amounts of zero or less are skipped, so these three lines never lower a balance.
  if (gameMoney > 0) player.AddMoney(gameMoney);
  if (chargeMoney > 0) player.AddChargePoint(chargeMoney);
  if (gachaPoint > 0) player.AddGachaPoint(gachaPoint);
  const MemberInformationRepository memberStore;
  for (const auto& member : members) {
    memberStore.Set(member);
    memberStore.SetSortList(member);
  }
  // With 10 of an item held and 3 given, a present's reply says 3, which is added; a mandate's
  // says 13, which is set. Swapped, they would leave 3 or 23.
  itemAmounts == ItemAmounts::AreGains ? SetItemInformationService().Add(items)
                                       : SetItemInformationService().Set(items);
  for (const auto& piece : equipment) EquipmentInformationRepository().Set(piece);
  for (const auto& recipe : recipes) EquipmentRecipeInformationRepository().Set(recipe);
}

}  // namespace Vantle
