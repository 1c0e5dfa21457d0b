/*
 * Holds the cost of one sortie between its start request and the server's answer, then spends or
 * discards it.
 */
#include "services/mission/sortie_cost.h"

#include <utility>

#include "domain/item/item_information.h"
#include "services/mission/get_event_mission_list_service.h"

namespace Vantle {

void PendingSortieCost::Reserve(const SortieCost& cost) { *pending = cost; }

void PendingSortieCost::Settle() {
  // Emptied before anything is spent, so a second call finds nothing.
  const std::optional<SortieCost> cost = std::exchange(*pending, std::nullopt);
  if (!cost) return;
  // If the key stack is not found, no keys are taken but the challenge still counts.
  const auto key = cost->KeyAmount > 0 ? ItemInformationRepository().FindByItemId(cost->KeyItemId) : nullptr;
  if (key) key->SubtractCount(cost->KeyAmount);
  if (cost->DailyChallenge) ++*EventSortieCount::dailyPlayCount;
}

void PendingSortieCost::Drop() { pending->reset(); }

}  // namespace Vantle
