// What a skill button has once for each skill that it fires.
#pragma once

#include "battle/view/hud/circle_gauge.h"

namespace Vantle {

// The track along which a ready skill is flicked.
struct SkillRail {
  enum class RailStatus : int { None = 0, Play = 1, Hide = 2 };

  void Open();
  void Close();

  Ref<Animator> animator;
  RailStatus status = RailStatus::None;
};

// A skill's place in the chain that is being played.
struct SkillComboCounter {
  // False when there is no picture, and so nothing to see.
  bool Show(const SpritePtr& picture);
  void Close();

  std::vector<Ref<Image>> images;
  Ref<Animator> animator;
};

}  // namespace Vantle
