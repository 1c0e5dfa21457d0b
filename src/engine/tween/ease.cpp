/*
 * Turns linear progress into eased progress, and names into curves. Both jobs rest on one layout:
 * after Linear, the enumeration runs through the families in table order with three forms each, so
 * a new family needs its row and its three enumerators at the same place.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Vantle {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas: the fall, and three bounces that each reach a quarter of the height before.
float BounceIn(float t) {
  // Runs the bounce backwards: t = 1 gives x = 0 and height 1, while t = 0 gives x = 2.75, where
  // the last arc is 1/64 - 0.125 * 0.125 = 0.
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.0f / 4);
  return x < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

struct EaseFamily {
  std::string_view name;
  float (*in)(float t);
};

// In the order of the enumeration, where each has its in, out and in-out form.
constexpr std::array<EaseFamily, 9> EaseFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * (t + 1.7f * (t - 1)); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); }},
    {"bounce", BounceIn},
}};
constexpr std::array<std::string_view, 3> EaseForms{"in-", "out-", "in-out-"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The formulas alone can miss the ends: expo gives 1/1024 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // InOutQuad is 6, so index is 5: 5 / 3 picks row 1, quad, and 5 % 3 picks form 2.
  const size_t index = static_cast<size_t>(ease) - 1;
  const auto in = EaseFamilies.at(index / EaseForms.size()).in;
  switch (index % EaseForms.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  int value = 1;
  for (const EaseFamily& family : EaseFamilies) {
    for (const std::string_view form : EaseForms) {
      // "in-out-sine" also starts with "in-", but "out-sine" is no family, so the search goes on.
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(value);
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace Vantle
