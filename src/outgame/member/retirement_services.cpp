/*
 * Works out what a set of members would bring, and carries out their sale. The estimate multiplies
 * a member's price by the correction for its level. A sale sends the ids, keeps them until the
 * server replies, then removes those members from the store, takes over the server's money total
 * and returns a payload for the screen.
 */
#include "outgame/member/retirement_services.h"

#include "base/log.h"
#include "data/master_repositories.h"
#include "domain/player/player.h"
#include "net/requests/character_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

constexpr int EveryTeam = 0;

SharedList<MemberPayload> PayloadsOf(const SharedList<MemberInformation>& members) {
  SharedList<MemberPayload> payloads;
  for (const auto& member : members) payloads.push_back(MemberPayloadFactory().Create(member, EveryTeam));
  return payloads;
}

}  // namespace

CharacterSalePricePayload GetCharacterSalePriceService::Get(const std::vector<int>& userCharacterIds) const {
  float total = 0.0f;
  for (const int id : userCharacterIds) {
    const auto member = MemberInformationRepository().Find(id);
    if (!member) continue;
    const auto character = MasterCharacterRepository().Find(member->CharacterId);
    if (!character) {
      Log::Error("Not Found master_characters id:{0}", member->CharacterId);
      continue;
    }
    const auto level = MasterCharacterLevelRepository().Find(character->characterLevelGroupId, member->Level);
    if (!level) continue;
    const float price = static_cast<float>(member->SalePrice) * level->givingSaleGameMoneyCorrection;
    total += price;
  }
  return {.SalePrice = static_cast<int>(total)};
}

void SellCharacterService::Sell(std::vector<int> userCharacterIds) {
  if (userCharacterIds.empty()) return;
  // The ids move into the field because the reply handler needs them after this method has
  // returned. The parameter is empty from here on, so the code below reads the field.
  sellCharacterIds = std::move(userCharacterIds);
  const auto request = RequestFor<SaveCharacterSaleRequest>(
      this, [this](const Net::Character::SaveSaleResponseDto& reply) { return OnSellComplete(reply.totalGameMoney); },
      [this](const auto& payload) { OnCompleteHandler(payload); });
  saveSaleRequest = request;
  std::vector<UserCharacterDto> records(sellCharacterIds.size());
  // Just the id is filled in; the other fields of the record keep their defaults.
  for (size_t i = 0; i < records.size(); ++i) records[i].id = sellCharacterIds[i];
  request->Send(records);
}

std::shared_ptr<SellCharacterPayload> SellCharacterService::OnSellComplete(int totalGameMoney) {
  const MemberInformationRepository members;
  int sum = 0;
  for (const int id : sellCharacterIds) {
    const auto member = members.Find(id);
    // An id no longer in the store is skipped, so it adds nothing to the sum.
    if (!member) continue;
    sum += member->SalePrice;
    members.Remove(member);
  }
  Player& player = PlayerRepository::LoggedInPlayer();
  // Read before SetMoney, or the payload would carry the new amount twice.
  const int beforeMoney = player.Money;
  // The server's total replaces the local amount; the sum above is reported but not added to the
  // money.
  player.SetMoney(totalGameMoney);
  // Both lists are built after the removals, so the sold members are in neither.
  return Share(SellCharacterPayload{.BeforeMoney = beforeMoney,
                                    .Money = totalGameMoney,
                                    .SalePrice = sum,
                                    .Members = PayloadsOf(members.GetAll()),
                                    .SortMembers = PayloadsOf(members.SortList())});
}

}  // namespace Vantle
