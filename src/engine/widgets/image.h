// Shows a sprite in its node's rectangle. Without a sprite it draws nothing, but can still take touches.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/widgets/graphic.h"

namespace Vantle {

// Contain and Cover keep the picture's shape: the one shows all of it, the other fills the rectangle.
enum class ImageFit { Stretch, Contain, Cover };

class Image : public Graphic {
 public:
  // A new child of `parent` in the sprite's own size.
  static Ref<Image> Create(std::string name, const Ref<Node>& parent, SpritePtr sprite);

  SpritePtr Sprite;
  BlendMode Blend = BlendMode::Normal;
  ImageFit Fit = ImageFit::Stretch;
  FillMethod Fill = FillMethod::Horizontal;
  float FillAmount = 1;
  float CornerRadius = 0;
  // A picture that looks the same every 360 / TurnsAlike degrees, as sixteen equal rays do every 22.5, is drawn at its
  // own turn reduced to one such period, which comes back sooner than a whole turn. At least 1.
  std::optional<int> TurnsAlike;

  void Bind(Binder& bind) override;
  void Draw(const PlacedGraphic& placed, DrawList& list) override;
  void SetNativeSize();

 protected:
  void OnBuilt() override;

 private:
  Rect FittedRect() const;
  Affine Placement(const PlacedGraphic& placed, const SpriteShape& shape) const;
  void TakeMissingSizeFromSprite();

  std::optional<Rect> crop;
};

// A plain box of its colour, with rounded corners if it has a radius.
class BoxImage : public Image {
 public:
  BoxImage();

 protected:
  void OnBuilt() override;
};

// Cuts its descendants' pictures and touches to the node's rectangle.
class RectClip : public Component {
 public:
  static constexpr bool AddedWhenBound = true;
};

}  // namespace Vantle
