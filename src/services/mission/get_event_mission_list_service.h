// Fetches the events that are open now, and stores their missions, areas and banners.
#pragma once

#include <memory>

#include "base/handler.h"
#include "base/static_store.h"
#include "domain/mission/mission_payloads.h"

namespace Vantle {

class GetEventAreasRequest;

// The event sorties started since the list was last fetched, which the missions' DailyPlayCount does not include yet.
struct EventSortieCount {
  inline static StaticStore<int> dailyPlayCount;
};

class GetEventMissionListService : public std::enable_shared_from_this<GetEventMissionListService> {
 public:
  void Get();

  // With the missions by descending id. Not called when the request fails.
  Handler<void(std::shared_ptr<EventMissionListPayload>)> OnCompleteHandler;

 private:
  void OnFetched();  // The take-in: the event areas.
  void Show();

  std::weak_ptr<GetEventAreasRequest> getEventAreasRequest;
};

}  // namespace Vantle
