// Passes through the tutorials without showing them, and goes home.
#pragma once

#include <memory>

namespace Vantle {

struct SaveTutorialStartResponseDto;

class TutorialSkipService : public std::enable_shared_from_this<TutorialSkipService> {
 public:
  void TutorialStart();

 private:
  void Clear(const SaveTutorialStartResponseDto& started);
  void Finish();

  int debugTutorialId = 0;  // The passes begun.
};

}  // namespace Vantle
