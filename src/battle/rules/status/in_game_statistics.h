// What the area's evaluation needs to know about the battle.
#pragma once

#include <memory>
#include <vector>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "battle/rules/battle_types.h"

namespace Vantle {

class InGameStatistics {
 public:
  // Keeps the highest count reported.
  void SetHighestRemoveBlockCount(int count);
  void SetWaveClearCount(int waveNumber, int turnCount) { waveClearTurnCount[waveNumber] = turnCount; }
  std::vector<int> GetWaveClearCounts() const;

  int HighestRemoveBlockCount = 0;  // The longest route, without the cell it started on.
  VANTLE_FIELDS(HighestRemoveBlockCount, waveClearTurnCount)

 private:
  OrderedMap<int, int> waveClearTurnCount;  // The battle's turn counter when each wave was cleared.
};

class InGameStatisticsRepository {
 public:
  explicit InGameStatisticsRepository(Battle& battle) : battle(&battle) {}

  void Set(std::shared_ptr<InGameStatistics> statistics);
  std::shared_ptr<InGameStatistics> Statistics() const;
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
