#pragma once

// One line of what a creation, a reinforcement or a limit break consumes, beside what the player holds of it.

#include "domain/item/item_information.h"

namespace Vantle {

struct MaterialPayload {
  int ItemId = 0;
  int RequiredCount = 0;
  int PossessionCount = 0;

  bool IsLacking() const { return PossessionCount < RequiredCount; }
};

class MaterialPayloadFactory {
 public:
  // Takes a row of any of the master material tables.
  template <class MaterialRow>
  std::shared_ptr<MaterialPayload> Create(const MaterialRow& row) const {
    return Share(MaterialPayload{row.itemId, row.amount, ItemInformationRepository().CountOf(row.itemId)});
  }
};

}  // namespace Vantle
