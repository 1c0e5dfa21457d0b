// Forgets the battle, whether it was won, lost or left.
#pragma once

namespace Vantle {

class InGameCompleteService {
 public:
  // Empties every battle store but the configuration. The checkpoint file stays.
  void Complete() const;
};

}  // namespace Vantle
