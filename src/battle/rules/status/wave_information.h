// The waves of the area being played.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/battle_types.h"
#include "battle/rules/field/field_layout.h"
#include "core/enums/battle_enums.h"

namespace Vantle {

struct InGameAreaWaveDto;

struct WaveInformation {
  int WaveId = 0;
  WaveType Type = WaveType::None;
  int OrderNumber = 0;  // From 1.
  FieldLayoutInformation Layout;
  int TurnCount = 0;  // Turns before the penalty sets in.
  VANTLE_FIELDS(WaveId, Type, OrderNumber, Layout, TurnCount)
};

using WaveList = std::vector<std::shared_ptr<WaveInformation>>;

class WaveInformationFactory {
 public:
  // Throws when the layout text cannot be read.
  std::shared_ptr<WaveInformation> Create(const InGameAreaWaveDto& wave) const;
  WaveList CreateList(const std::vector<InGameAreaWaveDto>& waves) const;
};

class WaveInformationRepository {
 public:
  explicit WaveInformationRepository(Battle& battle) : battle(&battle) {}

  void Set(std::shared_ptr<WaveInformation> wave);
  const WaveList& All() const;
  std::shared_ptr<WaveInformation> FindFromOrderNumber(int orderNumber) const;
  std::shared_ptr<WaveInformation> FindFromWaveId(int waveId) const;
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
