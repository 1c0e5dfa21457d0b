/*
 * Keeps one configuration in static storage, shared by all repository objects.
 */
#include "battle/rules/status/in_game_configuration.h"

#include <utility>

#include "base/static_store.h"

namespace Vantle {
namespace {

StaticStore<std::shared_ptr<InGameConfiguration>> storedConfiguration;

}  // namespace

void InGameConfigurationRepository::Set(std::shared_ptr<InGameConfiguration> configuration) {
  *storedConfiguration = std::move(configuration);
}

std::shared_ptr<InGameConfiguration> InGameConfigurationRepository::Configuration() const {
  // The defaults are stored, not just returned, so a change made through the returned pointer is
  // seen by later callers.
  if (!*storedConfiguration) *storedConfiguration = std::make_shared<InGameConfiguration>();
  return *storedConfiguration;
}

}  // namespace Vantle
