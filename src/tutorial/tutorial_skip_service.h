// Passes through the five tutorials without showing them, and goes home.
#pragma once

#include <memory>

namespace Vantle {

class TutorialSkipService : public std::enable_shared_from_this<TutorialSkipService> {
 public:
  void TutorialStart();

 private:
  void Clear();

  int debugTutorialId = 0;  // The passes begun.
};

}  // namespace Vantle
