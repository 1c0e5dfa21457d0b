/*
 * Asks the server for the player's orders and, once the reply is in, replaces the whole content of
 * the mandate repository with its four lists.
 */
#include "services/reward/reward_refresh.h"

#include "domain/reward/mandate_information.h"
#include "net/requests/reward_requests.h"

namespace Vantle {
namespace {

template <class Request, class OnReply>
void FetchThen(OnReply onReply) {
  const auto request = std::make_shared<Request>();
  // The handler belongs to the request, so it captures a plain pointer; a shared_ptr would make
  // the request own itself and never be freed.
  request->OnSuccessHandler = [sent = request.get(), onReply] { onReply(*sent->ResponseDto); };
  request->Send();
}

void StoreMandates(const std::vector<OrderInformationDto>& rows, MandateCategory category) {
  MandateInformationFactory factory;
  for (const OrderInformationDto& row : rows) MandateInformationRepository().Set(factory.Create(row, category));
}

}  // namespace

void RefreshMandates() {
  FetchThen<GetMyOrdersRequest>([](const GetMyOrdersResponseDto& reply) {
    // Cleared once, in the reply, so the old rows stay readable until the new ones are there.
    MandateInformationRepository().Clear();
    StoreMandates(reply.orderInformationDtoList, MandateCategory::Regular);
    StoreMandates(reply.receivedOrderInformationDtoList, MandateCategory::Regular);
    StoreMandates(reply.dailyOrderInformationDtoList, MandateCategory::DailyWork);
    StoreMandates(reply.receivedDailyOrderInformationDtoList, MandateCategory::DailyWork);
  });
}

}  // namespace Vantle
