#include "battle/rules/status/in_game_statistics.h"

#include <algorithm>
#include <utility>

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<std::shared_ptr<InGameStatistics>> storedStatistics;

}  // namespace

void InGameStatistics::SetHighestRemoveBlockCount(int count) {
  HighestRemoveBlockCount = std::max(HighestRemoveBlockCount, count);
}

std::vector<int> InGameStatistics::GetWaveClearCounts() const { return waveClearTurnCount.Values(); }

void InGameStatisticsRepository::Set(std::shared_ptr<InGameStatistics> statistics) {
  *storedStatistics = std::move(statistics);
}

std::shared_ptr<InGameStatistics> InGameStatisticsRepository::Statistics() const { return *storedStatistics; }

void InGameStatisticsRepository::Clear() { *storedStatistics = nullptr; }

}  // namespace Vantle
