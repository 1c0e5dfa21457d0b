#pragma once

namespace Vantle {

// The reference resolution of every layout.
struct ScreenConstant {
  static constexpr int ScreenWidth = 720;
  static constexpr int ScreenHeight = 1280;
};

// The screens that a banner can open.
struct ScreenIdConstant {
  static constexpr int SCREEN_ID_NORMAL_MISSION_LIST = 1;
  static constexpr int SCREEN_ID_ELITE_MISSION_LIST = 2;
  static constexpr int SCREEN_ID_EVENT_MISSION_LIST = 3;
  static constexpr int SCREEN_ID_GACHA_LIST = 4;
};

// How buttons answer a touch, in seconds, pixels and scale factors.
struct UIConstant {
  static constexpr float LongPressTime = 1.0f;
  static constexpr float LongPressChancelDistance = 20.0f;
  static constexpr float ButtonAnimationNormalScale = 1.0f;
  static constexpr float ButtonAnimationPressedScale = 1.1f;
  static constexpr float ScrollListItemAnimationPressedScale = 1.05f;
  static constexpr float ButtonAnimationDuration = 0.1f;
};

}  // namespace Vantle
