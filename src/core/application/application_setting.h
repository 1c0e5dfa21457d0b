#pragma once

#include <string>

namespace Vantle {

struct GameConfigResponseDto;

// The start-up settings, and the configuration that the server sent at the latest login.
struct ApplicationSetting {
  static constexpr bool AssetBundleEnable = true;
  static constexpr int FRAME_RATE = 30;

  // Only the first call does anything.
  static void Initialize();

  static void SetGameConfigResponse(const Vantle::GameConfigResponseDto& responseDto);
  // Throws before the first configuration has arrived.
  static const Vantle::GameConfigResponseDto& GameConfigResponseDto();

  static std::string ResouceRootPath();
};

}  // namespace Vantle
