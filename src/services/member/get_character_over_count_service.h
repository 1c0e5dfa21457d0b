// How many members the player has beyond the limit. With any, no mission can be started.
#pragma once

namespace Vantle {

class GetCharacterOverCountService {
 public:
  int Get() const;
};

}  // namespace Vantle
