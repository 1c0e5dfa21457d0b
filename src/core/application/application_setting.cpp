/*
 * Holds the one-time start-up flag and the latest server configuration in static stores, so all
 * callers share them.
 */
#include "core/application/application_setting.h"

#include <optional>
#include <utility>

#include "base/log.h"
#include "base/require.h"
#include "base/static_store.h"
#include "core/application/build_settings.h"
#include "data/wire/endpoints/login_dto.h"
#include "engine/platform/directories.h"

namespace Vantle {
namespace {

StaticStore<bool> initialilzed;
StaticStore<std::optional<GameConfigResponseDto>> gameConfig;

}  // namespace

void ApplicationSetting::Initialize() {
  // The exchange sets the flag and returns its old value, so a second call leaves here.
  if (std::exchange(*initialilzed, true)) return;
  Log::SetEnabled(BuildSettings::IsDevelopment);
}

void ApplicationSetting::SetGameConfigResponse(const Vantle::GameConfigResponseDto& responseDto) {
  *gameConfig = responseDto;
}

// Inside the class this function's name hides the type of the same name, hence the Vantle:: on the
// parameter above.
const GameConfigResponseDto& ApplicationSetting::GameConfigResponseDto() {
  return Deref(*gameConfig, "the game configuration");
}

std::string ApplicationSetting::ResouceRootPath() { return Directories::PersistentData() + "/r"; }

}  // namespace Vantle
