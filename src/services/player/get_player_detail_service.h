// The protagonist as the selected team uses them.
#pragma once

#include <memory>

#include "domain/player/player_services.h"

namespace Vantle {

class GetPlayerDetailService {
 public:
  std::shared_ptr<PlayerDetailPayload> Get() const;
};

}  // namespace Vantle
