/*
 * Builds shared wave objects from the wave records of an area and keeps them in the battle. The
 * factory only builds. The repository has no list of its own: it reads and writes the Waves of the
 * battle it was given, so that battle must outlive it.
 */
#include "battle/rules/status/wave_information.h"

#include <utility>

#include "base/codec/json.h"
#include "battle/rules/battle.h"
#include "data/wire/reply_records.h"

namespace Vantle {
std::shared_ptr<WaveInformation> WaveInformationFactory::Create(const InGameAreaWaveDto& wave) const {
  return std::make_shared<WaveInformation>(WaveInformation{.WaveId = wave.id,
                                                           .Type = static_cast<WaveType>(wave.waveTypeId),
                                                           .OrderNumber = wave.orderNumber,
                                                           .Layout = FromJson<FieldLayoutInformation>(wave.fieldData),
                                                           .TurnCount = wave.turnCount});
}

WaveList WaveInformationFactory::CreateList(const std::vector<InGameAreaWaveDto>& waves) const {
  WaveList list;
  // The order of the records is kept. One unreadable layout throws out of the loop, so the caller
  // gets no partial list.
  for (const auto& wave : waves) list.push_back(Create(wave));
  return list;
}

// Appends without looking for a duplicate; of two waves with the same number, the finders return
// the one set first.
void WaveInformationRepository::Set(std::shared_ptr<WaveInformation> wave) { battle->Waves.push_back(std::move(wave)); }

const WaveList& WaveInformationRepository::All() const { return battle->Waves; }

std::shared_ptr<WaveInformation> WaveInformationRepository::FindFromOrderNumber(int orderNumber) const {
  for (const auto& wave : All()) {
    if (wave->OrderNumber == orderNumber) return wave;
  }
  return nullptr;
}

std::shared_ptr<WaveInformation> WaveInformationRepository::FindFromWaveId(int waveId) const {
  for (const auto& wave : All()) {
    if (wave->WaveId == waveId) return wave;
  }
  return nullptr;
}

void WaveInformationRepository::Clear() { battle->Waves.clear(); }

}  // namespace Vantle
