// Compares the selected team's characteristic with another.
#pragma once

#include <memory>

#include "domain/characteristic/characteristic_payloads.h"

namespace Vantle {

class GetCharacteristicChangedDifferenceService {
 public:
  std::shared_ptr<CharacteristicChangedDifferencePayload> Get(CharacteristicType type) const;
};

}  // namespace Vantle
