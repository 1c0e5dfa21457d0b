/*
 * Keeps the local stores in step with the server's scouts and draws, and builds the payloads that
 * the page renders. GetGachaListService replaces the stored schedule and then selects the first
 * premium page from it. The page and group services read only from those stores, so they need a
 * schedule to have been taken in. ExecuteGachaService answers a shortage by itself; otherwise it
 * sends the request, books the reply in TakeIn and hands out the payload in OnGachaSuccess.
 */
#include "outgame/gacha/gacha_services.h"

#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"
#include "net/requests/gacha_requests.h"
#include "services/request_then.h"

namespace Vantle {
namespace {

template <class Repository, class Factory, class Rows>
auto ReplaceStoredGachaRows(const Rows& rows) {
  // All records are built before the store is cleared, so an exception during the conversion
  // leaves the old rows in place.
  const auto records = CreateEach(Factory(), rows);
  Repository().Clear();
  for (const auto& record : records) Repository().Set(record);
  return records;
}

// Only converts the rows; StoreDrawnMembers does the storing. That lets TakeIn finish the
// conversion before it changes a store.
SharedList<GachaResultCharacterPayload> BuildDrawnMembers(const std::vector<UserCharacterDto>& rows) {
  SharedList<GachaResultCharacterPayload> drawn;
  for (const UserCharacterDto& row : rows) {
    const auto member = MemberInformationFactory().Create(row, PlayerRepository::LoggedInPlayer().Id);
    drawn.push_back(Share(GachaResultCharacterPayload{member, row.gachaSpecialEffectFlg}));
  }
  return drawn;
}

void StoreDrawnMembers(const SharedList<GachaResultCharacterPayload>& drawn) {
  const MemberInformationRepository members;
  for (const auto& payload : drawn) {
    members.Set(payload->MemberInformation);
    members.SetSortList(payload->MemberInformation);
  }
}

void GrantDrawBonuses(const SaveGachaResponseDto& reply) {
  Player& player = PlayerRepository::LoggedInPlayer();
  if (reply.gameMoney > 0) player.AddMoney(reply.gameMoney);
  if (reply.chargeMoney > 0) player.AddChargePoint(reply.chargeMoney);
  if (reply.gachaPoint > 0) player.AddGachaPoint(reply.gachaPoint);
}

}  // namespace

void GetGachaListService::Get() {
  RequestFor<GetGachaScheduleListRequest>(this, [this](const auto& reply) { OnSchedule(reply); })->Send();
}

void GetGachaListService::OnSchedule(const GetGachaScheduleListResponseDto& reply) const {
  // Without a listener the stored schedule stays as it was.
  if (!OnCompleteHandler) return;
  MasterBannerRepository().Delete();
  MasterBannerRepository().AddAll(reply.masterBannerDtoList);
  const auto pages =
      ReplaceStoredGachaRows<GachaPageInformationRepository, GachaPageInformationFactory>(reply.masterGachaPageDtoList);
  ReplaceStoredGachaRows<GachaPagePickupInformationRepository, GachaPagePickupInformationFactory>(
      reply.masterGachaPagePickupCharacterDtoList);
  ReplaceStoredGachaRows<GachaInformationRepository, GachaInformationFactory>(reply.masterGachaDtoList);

  // Has to follow the replacements above, because Select reads the page and its gachas back from
  // the stores. Page numbers start at 1.
  const auto first = SelectGachaPageService().Select(GachaPageGroupType::Premium, 1);
  OnCompleteHandler(GachaListPayload{pages, first.GachaPageInformation, first.UseItemCount, first.GachaButtonPayload});
}

SelectGachaPagePayload SelectGachaPageService::Select(GachaPageGroupType group, int pageNumber) const {
  const auto page = NotNull(GachaPageInformationRepository().Find(group, pageNumber), "the gacha page");
  return {page, GetItemCountService().Get(page->UseItemId), GachaButtonPayloadFactory().Create(*page)};
}

GachaPageGroupPayload SelectGachaPageGroupService::Select(GachaPageGroupType group) const {
  const auto first = SelectGachaPageService().Select(group, 1);
  return {group, first.GachaPageInformation->UseItemId, first.UseItemCount, first.GachaButtonPayload};
}

// With an Amount of 200 and a MaxDrawCount of 10, a balance of 1500 gives 7, and 2500 gives 12,
// cut to 10. A balance of 150 gives 0, raised to 1, so that the draw can still be tried and
// Ececute can answer with the shortage.
int GetFriendGachaAmountService::Get(int gachaId) const {
  const auto gacha = NotNull(GachaInformationRepository().Find(gachaId), "the gacha");
  // A free gacha leaves here, which also keeps the division below from dividing by zero.
  if (gacha->MaxDrawCount == 1 || gacha->Amount == 0) return 1;
  const int affordable = GetItemCountService().Get(gacha->UseItemId) / gacha->Amount;
  return affordable < 1 ? 1 : std::min(affordable, gacha->MaxDrawCount);
}

void ExecuteGachaService::Ececute(int gachaId, int count) {
  gachaCount = count;
  gachaInformation = NotNull(GachaInformationRepository().Find(gachaId), "the gacha");
  if (GetItemCountService().Get(gachaInformation->UseItemId) < gachaInformation->Amount) {
    // Calls back before Ececute returns, and sends no request. Members stays unset, so receivers
    // must look at Status before they read it.
    return OnCompleteHandler(Share(GachaResultPayload{
        .Status = GachaResultStatus::LackMoney, .UseItemId = gachaInformation->UseItemId, .GachaId = gachaId}));
  }
  RequestFor<SaveGachaRequest>(
      this, [this](const auto& reply) { TakeIn(reply); }, [this](const auto&) { OnGachaSuccess(); })
      ->Send(gachaId, gachaCount);
}

void ExecuteGachaService::OnGachaSuccess() const {
  if (OnCompleteHandler) OnCompleteHandler(drawn);
}

// The server has made the draw whatever became of the page that asked for it, so the stores take it in even when
// nobody waits for the result. The history is stored before the buttons are built, so that a once-a-day gacha just
// drawn comes back not executable.
void ExecuteGachaService::TakeIn(const SaveGachaResponseDto& reply) {
  const auto members = BuildDrawnMembers(reply.userCharacterDtoList);
  // Looked up before the first store changes, so a missing page throws while members, balance and
  // history are still untouched.
  const auto page = NotNull(GachaPageInformationRepository().Find(gachaInformation->PageId), "the gacha page");
  StoreDrawnMembers(members);
  const int balance = Pay();
  GrantDrawBonuses(reply);
  // A reply without a history row, or with a gachaId of 0 in it, leaves the history alone.
  if (reply.userGachaDto && reply.userGachaDto->gachaId != 0) {
    GachaHistoryRepository().Set(GachaHistoryFactory().Create(*reply.userGachaDto));
  }
  drawn = Share(GachaResultPayload{GachaResultStatus::Success, gachaInformation->UseItemId, balance, members,
                                   GachaButtonPayloadFactory().Create(*page), gachaInformation->GachaId});
}

// Subtracts the price of the whole draw from the local player: an Amount of 200 and a gachaCount
// of 7 take 1400. An item outside the three cases takes nothing and answers 0.
int ExecuteGachaService::Pay() const {
  Player& player = PlayerRepository::LoggedInPlayer();
  const int price = gachaInformation->Amount * gachaCount;
  switch (gachaInformation->UseItemId) {
    case GameConstant::ITEM_ID_GAME_MONEY: player.SubtractMoney(price); return player.Money;
    case GameConstant::ITEM_ID_CHARGE_MONEY: player.SubtractChargePoint(price); return player.ChargePoint;
    case GameConstant::ITEM_ID_GACHA_POINT: player.SubtractGachaPoint(price); return player.GachaPoint;
    default: return 0;
  }
}

}  // namespace Vantle
