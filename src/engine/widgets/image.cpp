#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "base/require.h"

#include "engine/layout/binder.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sizing.h"

namespace Vantle {

VANTLE_COMPONENT(Image)
VANTLE_COMPONENT(BoxImage)
VANTLE_COMPONENT(RectClip)
VANTLE_ELEMENT("image", Image)
VANTLE_ELEMENT("box", BoxImage)
VANTLE_ELEMENT("clip", RectClip)

Ref<Image> Image::Create(std::string name, const Ref<Node>& parent, SpritePtr sprite) {
  Ref<Image> image = Node::Create(std::move(name), parent)->AddComponent<Image>();
  image->Sprite = std::move(sprite);
  image->SetNativeSize();
  return image;
}

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Optional("src", Sprite);
  bind.Choice("blend", Blend, {"normal", "add"});
  bind.Choice("fit", Fit, {"stretch", "contain", "cover"});
  bind.Choice("fillMethod", Fill, {"horizontal", "vertical", "radial"});
  bind.Optional("fill", FillAmount);
  bind.Optional("radius", CornerRadius);
  bind.Optional("turnsAlike", TurnsAlike);
  BIND_OPTIONAL(crop);
}

void Image::OnBuilt() {
  Graphic::OnBuilt();
  Require(!TurnsAlike || *TurnsAlike >= 1, "turnsAlike must be a whole number of at least 1");
  if (!Sprite) return;
  if (crop) Sprite = Sprite->Crop(crop->x, crop->y, crop->width, crop->height);
  TakeMissingSizeFromSprite();
}

void Image::TakeMissingSizeFromSprite() {
  Node& node = *GetNode();
  const bool hasWidth = HasOwnWidth(node);
  const bool hasHeight = HasOwnHeight(node);
  const bool keepsShape = Sprite->StretchMode() == Sprite::Stretch::Whole;
  const float aspect = Sprite->Width() / Sprite->Height();
  const Vec2 given = node.SizeDelta;
  if (!hasWidth) node.SizeDelta.x = keepsShape && given.y > 0 ? given.y * aspect : Sprite->Width();
  if (!hasHeight) node.SizeDelta.y = keepsShape && given.x > 0 ? given.x / aspect : Sprite->Height();
}

void Image::SetNativeSize() {
  if (Sprite) GetNode()->SetSize({Sprite->Width(), Sprite->Height()});
}

Rect Image::FittedRect() const {
  const Rect rect = GetNode()->LocalRect();
  if (Fit == ImageFit::Stretch) return rect;
  const float across = rect.width / Sprite->Width();
  const float down = rect.height / Sprite->Height();
  const float scale = Fit == ImageFit::Contain ? std::min(across, down) : std::max(across, down);
  const Vec2 half = Vec2{Sprite->Width(), Sprite->Height()} * (scale / 2);
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::Draw(const PlacedGraphic& placed, DrawList& list) {
  if (!Sprite || !(FillAmount > 0)) return;
  SpriteShape shape{Sprite, FittedRect(), Blend, Fill, std::min(FillAmount, 1.0f), CornerRadius};
  // A sliced bar gets shorter instead of being cut, which keeps its round end.
  if (Sprite->StretchMode() != Sprite::Stretch::Whole) {
    (Fill == FillMethod::Vertical ? shape.Area.height : shape.Area.width) *= std::exchange(shape.FillAmount, 1.0f);
  }
  Rect clip = placed.Clip;
  if (Fit == ImageFit::Cover) clip = clip.Intersection(placed.Transform.Bounds(GetNode()->LocalRect()));
  const Affine placement = Placement(placed, shape);
  if (placement.Bounds(shape.Area).Intersection(clip).IsEmpty()) return;
  list.push_back({std::move(shape), placement, placed.Tint * Color, clip});
}

// Turning the picture by a whole number of its periods about its centre leaves it as it is only when it is drawn whole
// and unstretched, square, centred on the pivot that it turns about, and scaled the same each way; otherwise, or when
// something besides its own transform placed it (a mirrored model on its node), its angle is left alone. Only its own
// turn is reduced: its parents' turn is not its own.
Affine Image::Placement(const PlacedGraphic& placed, const SpriteShape& shape) const {
  if (!TurnsAlike || *TurnsAlike < 1) return placed.Transform;
  const Node& node = *GetNode();
  const float period = 360.0f / static_cast<float>(*TurnsAlike);
  const float angle = node.EulerAngles.z;
  const Rect& area = shape.Area;
  const Vec2 centre = area.Center();
  // A picture that covers its rectangle is cut to the upright bounds of that rectangle, which turn with it; one that is
  // not square, stretched to a square, no longer looks alike a period apart.
  const bool isWhole = shape.FillAmount >= 1 && Sprite->StretchMode() == Sprite::Stretch::Whole &&
                       Fit != ImageFit::Cover && Sprite->Width() == Sprite->Height();
  if (!isWhole || node.Scale.x != node.Scale.y || area.width != area.height || centre.x != 0 || centre.y != 0 ||
      !std::isfinite(angle)) {
    return placed.Transform;
  }
  const Affine own = node.LocalTransform();
  if (!(placed.Outer * own == placed.Transform)) return placed.Transform;
  // Whole turns first, which a float holds exactly: a period that it does not, stepped off many times, would drift.
  float reduced = std::fmod(std::fmod(angle, 360.0f), period);
  if (reduced < 0) reduced += period;
  // Rounded to a 1024th of a degree, far below a pixel at any size, so that angles a period apart, which a stepped
  // clock gives with different last bits, give the same placement to the bit, and the shading kept for it is laid.
  reduced = std::round(reduced * 1024) / 1024;
  if (!(reduced < period)) reduced = 0;
  // Plus zero, so that a turn reduced to nothing is never -0, which would place the picture in other bits.
  return placed.Outer * Affine::From(node.LocalPosition().XY(), reduced + 0.0f, node.Scale.XY());
}

BoxImage::BoxImage() { Sprite = Sprite::Box(); }

void BoxImage::OnBuilt() {
  Sprite = Sprite::Box(CornerRadius);
  Image::OnBuilt();
}

}  // namespace Vantle
