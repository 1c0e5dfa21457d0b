// The options of a battle. They are chosen before the sortie and outlive the battle.
#pragma once

#include <memory>

#include "base/fields.h"

namespace Vantle {

struct InGameConfiguration {
  void SetSkipStory(bool skip) { IsSkipStory = skip; }

  bool IsSkipStory = false;
  VANTLE_FIELDS(IsSkipStory)
};

class InGameConfigurationRepository {
 public:
  void Set(std::shared_ptr<InGameConfiguration> configuration);
  // Never null: an empty store is given the defaults.
  std::shared_ptr<InGameConfiguration> Configuration() const;
};

}  // namespace Vantle
