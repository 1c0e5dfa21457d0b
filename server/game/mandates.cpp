/*
 * Counts what players do and works out from that how far each mandate has come. CountDeed writes
 * the counts, DescribeMandate compares them with the goal and stamps the completion, and
 * MarkReceived stamps the receipt, which puts the mandates that follow on offer. Lasting and daily
 * progress have the same shape; the daily one is part of the account's current day and goes when
 * that day is replaced.
 */
#include "server/game/mandates.h"

#include <algorithm>

#include "server/game/rows.h"

namespace Vantle::Server {
namespace {

constexpr int OneAreaType = 200, LevelType = 600, FriendCountType = 601;

// The order types that count a deed anew each day.
constexpr std::pair<Deed, int> DailyTypes[] = {{Deed::Reinforce, 500},
                                               {Deed::Training, 502},
                                               {Deed::AreaClear, 503},
                                               {Deed::EventClear, 504},
                                               {Deed::GachaDraw, 506}};

MandateProgress& ProgressOf(Account& account, const Mandate& mandate) {
  return mandate.daily ? account.today.mandates : account.mandates;
}

template <class Value>
Value ValueOr(const std::map<int, Value>& values, int key, Value fallback = {}) {
  // Uses find, since operator[] would add an empty entry to the account for each key asked about.
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

// Area clears, level and friends are read from the account as it stands; other types depend on
// CountDeed having counted them.
int Achieved(Account& account, const Mandate& mandate) {
  switch (mandate.order.orderType) {
    case OneAreaType: return ValueOr(account.areaClears, mandate.targetId);
    case LevelType: return account.level;
    case FriendCountType: return static_cast<int>(account.friendIds.size());
    default: return ValueOr(ProgressOf(account, mandate).counts, mandate.order.orderType);
  }
}

}  // namespace

void CountDeed(Call& call, Deed deed, int times) {
  if (call.account.tutorial) return;
  // The deed's own value is the key here: one Training adds to 701 for good and to 502 for today.
  call.account.mandates.counts[static_cast<int>(deed)] += times;
  for (const auto& [counted, type] : DailyTypes) {
    if (counted == deed) call.account.today.mandates.counts[type] += times;
  }
}

std::optional<OrderInformationDto> DescribeMandate(Call& call, const Mandate& mandate) {
  MandateProgress& progress = ProgressOf(call.account, mandate);
  if (mandate.previousId != 0 && !progress.receivedDates.contains(mandate.previousId)) return std::nullopt;
  // A mandate to use a function that is still locked could not be done.
  if (mandate.functionLockId != 0 &&
      !FindBy(call.account.unlocks, &UserFunctionUnlockDto::functionLockId, mandate.functionLockId)) {
    return std::nullopt;
  }

  OrderInformationDto order = mandate.order;
  const int achieved = Achieved(call.account, mandate);
  // Describing changes the account. The first completion date stays, so losing a friend later does
  // not undo a friend mandate.
  if (achieved >= order.orderResultGoal) progress.completedDates.try_emplace(order.id, call.now.ToString());
  const std::string since = mandate.daily ? call.now.Date().ToString() : call.account.created;
  // A mandate that follows another starts when that one was received, others at the start of the
  // day or of the account.
  order.startDate = ValueOr(progress.receivedDates, mandate.previousId, since);
  order.completeDate = ValueOr(progress.completedDates, order.id);
  order.receivedDate = ValueOr(progress.receivedDates, order.id);
  if (mandate.daily) order.limitDate = call.now.Date().AddDays(1).AddSeconds(-1).ToString();
  // Once complete, the result stays at the goal: with a goal of 5 and 8 achieved it shows 5.
  order.orderResult = order.completeDate.empty() ? achieved : order.orderResultGoal;
  order.orderStatus = !order.receivedDate.empty()   ? OrderStatus::Received
                      : !order.completeDate.empty() ? OrderStatus::Completed
                                                    : OrderStatus::Open;
  return order;
}

void MarkReceived(Call& call, const Mandate& mandate) {
  ProgressOf(call.account, mandate).receivedDates[mandate.order.id] = call.now.ToString();
}

}  // namespace Vantle::Server
