// Easing curves.
#pragma once

#include <optional>
#include <string_view>

namespace Vantle {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at 0 and 1 at 1; the back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);

// "linear", "in-quad", "out-back", "in-out-sine" and so on.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Vantle
