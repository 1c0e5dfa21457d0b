#include "battle/view/effects/gradient_label.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

constexpr int GradientBands = 12;
// The share of a line's height, above and below, that capitals do not reach.
constexpr float LineMargin = 0.25f;

}  // namespace

VANTLE_COMPONENT(GradientLabel)

void GradientLabel::Bind(Binder& bind) {
  Label::Bind(bind);
  bind.Optional("cornerColors", CornerColors);
}

// The text is drawn once for its outline, and then again through a slit for each shade.
void GradientLabel::Draw(const PlacedGraphic& placed, DrawList& list) {
  const std::size_t before = list.size();
  Label::Draw(placed, list);
  if (list.size() == before) return;
  DrawCommand letters = list.back();
  std::get<TextShape>(letters.Shape).OutlineWidth = 0;
  list.back().Tint.a = 0;

  const Rect area = placed.Transform.Bounds(TextRect());
  const bool shadesSideways = CornerColors[0] != CornerColors[1] || CornerColors[2] != CornerColors[3];
  const int columns = shadesSideways ? GradientBands : 1;
  const Vec2 slit{area.width / static_cast<float>(columns), area.height / GradientBands};
  for (int row = 0; row < GradientBands; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 offset{slit.x * (static_cast<float>(column) + 0.5f), slit.y * (static_cast<float>(row) + 0.5f)};
      const Vec2 center{area.x + offset.x, area.Max().y - offset.y};
      // Slits overlap a little, so that rounding to pixels leaves no seam.
      const Vec2 reach = slit / 2 + Vec2{1, 1};
      const float down = std::clamp((offset.y / area.height - LineMargin) / (1 - 2 * LineMargin), 0.0f, 1.0f);
      DrawCommand band = letters;
      band.Tint = letters.Tint * ColorAt(offset.x / area.width, down);
      band.Clip = Rect::FromCorners(center - reach, center + reach).Intersection(placed.Clip);
      if (!band.Clip.IsEmpty()) list.push_back(std::move(band));
    }
  }
}

Color GradientLabel::ColorAt(float right, float down) const {
  return Lerp(Lerp(CornerColors[0], CornerColors[1], right), Lerp(CornerColors[2], CornerColors[3], right), down);
}

}  // namespace Vantle
