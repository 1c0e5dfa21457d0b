// Holds the latest tutorial-start reply, from which the tutorial's pages and battle are built.
#pragma once

#include <memory>

#include "data/wire/endpoints/tutorial_dto.h"

namespace Vantle {

class SaveTutorialStartResponseRepository {
 public:
  // Never null: an empty reply stands in while none is held.
  std::shared_ptr<SaveTutorialStartResponseDto> Get() const;
  void Set(std::shared_ptr<SaveTutorialStartResponseDto> value) const;
  void Clear() const { Set(nullptr); }
};

}  // namespace Vantle
