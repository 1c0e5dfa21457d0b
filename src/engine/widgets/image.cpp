#include "engine/widgets/image.h"

#include <algorithm>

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
  BIND_OPTIONAL(crop);
}

void Image::OnBuilt() {
  Graphic::OnBuilt();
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
  if (placed.Transform.Bounds(shape.Area).Intersection(clip).IsEmpty()) return;
  list.push_back({std::move(shape), placed.Transform, placed.Tint * Color, clip});
}

BoxImage::BoxImage() { Sprite = Sprite::Box(); }

void BoxImage::OnBuilt() {
  Sprite = Sprite::Box(CornerRadius);
  Image::OnBuilt();
}

}  // namespace Vantle
