// Mandates: what the caller has done, and which rewards that earns.
#pragma once

#include "server/game/call.h"

namespace Vantle::Server {

// The values are the order types that count each deed for good.
enum class Deed {
  AreaClear = 201,
  EventClear = 202,
  Forge = 300,
  Reinforce = 302,
  RankUp = 402,
  ProfileEdit = 602,
  Training = 701,
  Awakening = 702,
  GachaDraw = 800,
  LoginDay = 904,
};

namespace OrderStatus {
constexpr int Open = 1, Completed = 2, Received = 3;
}

void CountDeed(Call& call, Deed deed, int times = 1);

// The mandate with the caller's progress; nothing while it is not on offer.
std::optional<OrderInformationDto> DescribeMandate(Call& call, const Mandate& mandate);
void MarkReceived(Call& call, const Mandate& mandate);

// Fills the four mandate lists that the login reply and the mandate reply share.
template <class Reply>
void ListMandates(Call& call, Reply& reply) {
  for (const Mandate& mandate : call.game.mandates) {
    const std::optional<OrderInformationDto> order = DescribeMandate(call, mandate);
    if (!order) continue;
    auto& open = mandate.daily ? reply.dailyOrderInformationDtoList : reply.orderInformationDtoList;
    auto& received = mandate.daily ? reply.receivedDailyOrderInformationDtoList : reply.receivedOrderInformationDtoList;
    (order->orderStatus == OrderStatus::Received ? received : open).push_back(*order);
  }
}

}  // namespace Vantle::Server
