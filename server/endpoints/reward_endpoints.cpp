// Mandate rewards and the present box.
#include "data/wire/endpoints/reward_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"

namespace Vantle::Server {
namespace {

// The reply types share no base shown here, only these field names, so a new reply type works once
// it has all seven. Taking `granted` by value lets the lists be moved out; the caller's own object
// is spent if it was passed with std::move.
template <class Reply>
void Report(Granted granted, Reply& reply) {
  reply.givingGameMoney = granted.gameMoney;
  reply.givingChargeMoney = granted.chargeMoney;
  reply.givingGachaPoint = granted.gachaPoint;
  reply.givingUserCharacterDtoList = std::move(granted.characters);
  reply.givingUserItemDtoList = std::move(granted.items);
  reply.givingUserEquipmentDtoList = std::move(granted.equipment);
  reply.givingUserRecipeDtoList = std::move(granted.recipes);
}

void GetMandates(Call& call, const GetMyOrdersRequestDto&, GetMyOrdersResponseDto& reply) { ListMandates(call, reply); }

void ReceiveMandate(Call& call, const SaveClearOrderRequestDto& request, SaveClearOrderResponseDto& reply) {
  // A mandate is known by its id together with its daily flag, so both must match; a daily and an
  // ordinary one may carry the same number.
  const Mandate& mandate = Named(FindIf(call.game.mandates, [&](const Mandate& row) {
    return row.order.id == request.userOrderInformationId && row.daily == request.dailyFlag;
  }));
  const std::optional<OrderInformationDto> order = DescribeMandate(call, mandate);
  // An empty description and any status but Completed get the same refusal, before anything is
  // granted.
  RefuseUnless(order && order->orderStatus == OrderStatus::Completed, ResultCode::ORDER_EXPIRED);

  Granted granted;
  const auto& rows = call.game.master.masterOrderItemDtoList;
  for (const Reward& reward : RewardsOf(AllBy(rows, &MasterOrderItemDto::orderItemGroupId, order->orderItemGroupId))) {
    // One reward that does not fit refuses the whole mandate, even when earlier ones were already
    // granted: the account is saved only if the request succeeds. The check stands inside the loop
    // so that it counts what the earlier rewards added.
    if (const int obstacle = ObstacleTo(call, reward)) throw Refusal{obstacle};
    Grant(call, reward, granted);
  }
  // Unlike the present box, this reply tells each stack's new total.
  for (UserItemDto& item : granted.items) item.amount = FindById(call.account.userItemDtoList, item.id)->amount;
  Report(std::move(granted), reply);

  MarkReceived(call, mandate);
  // The follower names this mandate in its `previousId`. For a daily mandate with id 7, that is
  // the daily row whose `previousId` is 7. At the end of a chain none is found and the reply's
  // field stays empty.
  const Mandate* next = FindIf(call.game.mandates, [&](const Mandate& row) {
    return row.previousId == order->id && row.daily == mandate.daily;
  });
  reply.nextOrderInformationDto = next ? DescribeMandate(call, *next) : std::nullopt;
}

void GetPresents(Call& call, const GetPresentBoxListRequestDto&, GetPresentBoxListResponseDto& reply) {
  reply.userMailDtoList = call.account.presents;
  reply.userMailTotalCount = static_cast<int>(call.account.presents.size());
}

void GetPresentHistory(Call& call, const GetLogPresentBoxListRequestDto&, GetLogPresentBoxListResponseDto& reply) {
  reply.logUserMailDtoList = call.account.presentHistory;
}

// `present` must not refer into `account.presents`, since the erase shifts or destroys the rows
// there and the history entry is filled in afterwards. The history runs from newest to oldest, and
// its `receivedDate` is the moment of taking, not the one in the mail.
void MoveToHistory(Call& call, const UserMailDto& present) {
  constexpr size_t MostKept = 50;
  std::erase_if(call.account.presents, [&](const UserMailDto& row) { return row.id == present.id; });
  std::vector<LogUserMailDto>& history = call.account.presentHistory;
  history.insert(history.begin(), {.receiveUserId = present.receiveUserId,
                                   .subject = present.subject,
                                   .body = present.body,
                                   .sendUserTypeId = present.sendUserTypeId,
                                   .itemCategoryId = present.itemCategoryId,
                                   .itemId = present.itemId,
                                   .amount = present.amount,
                                   .characterLevelNumber = present.characterLevelNumber,
                                   .characterSkillLevelNumber = present.characterSkillLevelNumber,
                                   .receivedDate = call.now.ToString(),
                                   .limitDate = present.limitDate});
  // One entry comes in per call, so dropping one is enough: 50 rows become 51, and the oldest
  // goes.
  if (history.size() > MostKept) history.pop_back();
}

// "All" takes whatever fits, and is refused only when nothing does.
void ReceivePresents(Call& call, const SavePresentReceivedRequestDto& request, SavePresentReceivedResponseDto& reply) {
  constexpr int One = 1, All = 2;
  RefuseUnless(request.receivedTypeId == One || request.receivedTypeId == All);
  // This is a copy, because MoveToHistory erases from the account's list while the loop below
  // runs.
  const std::vector<UserMailDto> wanted = request.receivedTypeId == All
                                              ? call.account.presents
                                              : AllBy(call.account.presents, &UserMailDto::id, request.value);

  Granted granted;
  bool receivedAny = false;
  // The answer when no present matched, such as an id already received. Otherwise, if nothing
  // fits, the obstacle met last is reported. With one present over the gold limit and one that
  // fits, the second is taken, the first stays in the box and the call succeeds.
  int refusal = ResultCode::PRESENT_EXPIRED;
  for (const UserMailDto& present : wanted) {
    const Reward reward{present.itemId, present.amount};
    if (const int obstacle = ObstacleTo(call, reward)) {
      refusal = obstacle;
      continue;
    }
    Grant(call, reward, granted);
    MoveToHistory(call, present);
    receivedAny = true;
  }
  RefuseUnless(receivedAny, refusal);
  Report(std::move(granted), reply);
}

}  // namespace

void AddRewardEndpoints(Routes& routes) {
  routes.Add(GetMandates);
  routes.Add(ReceiveMandate);
  routes.Add(GetPresents);
  routes.Add(GetPresentHistory);
  routes.Add(ReceivePresents);
}

}  // namespace Vantle::Server
