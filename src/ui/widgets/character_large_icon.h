// The tall picture of a member in a team frame, loaded straight from its bundle.
#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

namespace Vantle {

class CharacterLargeIcon : public Component, public PointerHandler {
 public:
  static constexpr int IMAGE_WIDTH = 110;
  static constexpr int IMAGE_HEIGHT = 246;

  Handler<void(Ref<CharacterLargeIcon>)> OnClickHandler;
  Handler<void(Ref<CharacterLargeIcon>)> OnLongPressHandler;

  void Bind(Binder& bind) override;

  Ref<Vantle::Image> Image() const { return image; }
  void Clear();
  void SetImage(SpritePtr sprite);
  void LoadImageSync(int characterId);
  void LoadImageAsync(int characterId);
  void OnPointerClick(const PointerEvent& /*event*/) override { OnClickHandler(this); }

 private:
  // Blanks the picture, and returns the handler that shows the new one unless it is outdated by then.
  Handler<void(SpritePtr)> BeginLoad();

  Ref<Vantle::Image> image;
  SpritePtr emptyImage;
  int pictureNumber = 0;
};

}  // namespace Vantle
