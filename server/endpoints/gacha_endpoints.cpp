// The scout's schedule and its draws.
#include "base/require.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"

namespace Vantle::Server {
namespace {

constexpr int DailyGacha = 2, OnceOnlyGacha = 3;
constexpr int SpecialEffectRarity = 5;

// One entry in the history is enough, whatever its count. Gachas of other categories are not used
// up in this sense.
bool IsUsedUp(const Account& account, const MasterGachaDto& gacha) {
  return gacha.gachaCategoryId == OnceOnlyGacha && FindBy(account.gachaHistory, &UserGachaDto::gachaId, gacha.id);
}

void GetSchedule(Call& call, const GetGachaScheduleListRequestDto&, GetGachaScheduleListResponseDto& reply) {
  reply.masterGachaDtoList = call.game.gachas;
  // Filters the reply's own copy, not the shared game data. A daily gacha stays listed after the
  // day's draw, and Draw is what refuses it.
  std::erase_if(reply.masterGachaDtoList, [&](const auto& gacha) { return IsUsedUp(call.account, gacha); });
  reply.masterGachaPageDtoList = call.game.gachaPages;
  reply.masterGachaPagePickupCharacterDtoList = call.game.gachaPickups;
  reply.masterBannerDtoList = call.game.master.masterBannerDtoList;
}

// A weighted draw: with weights 70, 25 and 5, a ticket of 72 falls to 2 and then to -23, so the
// second entry wins. An entry of weight 0 cannot win.
int DrawCharacter(Call& call, const GachaPool& pool) {
  int total = 0;
  for (const GachaPool::Entry& entry : pool.entries) total += entry.weight;
  int ticket = call.Roll(total);
  // The test changes `ticket` as it goes, so it relies on the entries being visited once each, in
  // order, up to the first match.
  return Deref(FindIf(pool.entries, [&](const auto& entry) { return (ticket -= entry.weight) < 0; })).characterId;
}

void Draw(Call& call, const SaveGachaRequestDto& request, SaveGachaResponseDto& reply) {
  Account& account = call.account;
  const MasterGachaDto& gacha = Named(FindById(call.game.gachas, request.gachaId), ResultCode::GACHA_EXPIRED);
  RefuseUnless(request.amount >= 1 && request.amount <= gacha.maxAmount);
  UserGachaDto* history = FindBy(account.gachaHistory, &UserGachaDto::gachaId, gacha.id);
  // Compares with the date of the call, so a daily gacha opens again when the date changes and not
  // 24 hours after the last draw.
  const bool drawnToday = history && DateTime::Parse(history->executeTime) >= call.now.Date();
  RefuseUnless(!IsUsedUp(account, gacha) && !(gacha.gachaCategoryId == DailyGacha && drawnToday),
               ResultCode::GACHA_EXPIRED);
  PayCurrency(account, gacha.itemId, int64_t{gacha.amount} * request.amount);

  const GachaPool& pool = Deref(FindById(call.game.gachaPools, gacha.gachaRateGroupId), "a gacha pool");
  // One purchase may hold several draws: 3 purchases of a gacha with a drawCount of 10 give 30
  // members.
  for (int i = 0; i < gacha.drawCount * request.amount; ++i) {
    UserCharacterDto member = AddMember(call, DrawCharacter(call, pool));
    // `member` is a copy of what AddMember answered, so the effect flag reaches the reply and not
    // the account.
    member.gachaSpecialEffectFlg = call.game.Character(member.characterId).characterRarityId >= SpecialEffectRarity;
    reply.userCharacterDtoList.push_back(member);
  }

  if (!history) history = &account.gachaHistory.emplace_back(UserGachaDto{call.NewRowId(), account.id, gacha.id});
  // Counts purchases, not members: two tenfold draws add 2. The mandate below is given the same
  // number.
  history->count += request.amount;
  history->executeTime = call.now.ToString();
  reply.userGachaDto = *history;
  CountDeed(call, Deed::GachaDraw, request.amount);
}

}  // namespace

void AddGachaEndpoints(Routes& routes) {
  routes.Add(GetSchedule);
  routes.Add(Draw);
}

}  // namespace Vantle::Server
