/*
 * Collects battle figures and gives access to the one statistics object that the battle holds.
 */
#include "battle/rules/status/in_game_statistics.h"

#include <algorithm>
#include <utility>

#include "battle/rules/battle.h"

namespace Vantle {
void InGameStatistics::SetHighestRemoveBlockCount(int count) {
  // Reports may come in any order: 5 and then 3 leaves 5.
  HighestRemoveBlockCount = std::max(HighestRemoveBlockCount, count);
}

std::vector<int> InGameStatistics::GetWaveClearCounts() const { return waveClearTurnCount.Values(); }

void InGameStatisticsRepository::Set(std::shared_ptr<InGameStatistics> statistics) {
  battle->Statistics = std::move(statistics);
}

std::shared_ptr<InGameStatistics> InGameStatisticsRepository::Statistics() const { return battle->Statistics; }

// Drops only the battle's reference; Statistics() then returns null until the next Set.
void InGameStatisticsRepository::Clear() { battle->Statistics = nullptr; }

}  // namespace Vantle
