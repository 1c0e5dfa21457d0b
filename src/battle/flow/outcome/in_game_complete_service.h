// Forgets the battle, whether it was won, lost or left.
#pragma once

namespace Vantle {

class InGameCompleteService {
 public:
  // Drops the running battle; the configuration stays, and so does the checkpoint file.
  void Complete() const;
};

}  // namespace Vantle
