// Places an image, in its picture's own size, against an edge of the screen when it starts.
#pragma once

#include "engine/widgets/image.h"

namespace Vantle {

class Positioner : public Component {
 public:
  enum class Vertical : int { Center = 0, Top = 1, Bottom = 2 };
  enum class Horizontal : int { Center = 0, Left = 1, Right = 2 };

  static constexpr int SCREEN_WIDTH = 720;
  static constexpr int SCREEN_HEIGHT = 1280;
  static constexpr float PIVOT_X = 0.5f;
  static constexpr float PIVOT_Y = 0.5f;

  void Bind(Binder& bind) override;
  void Setup();

 protected:
  void OnStart() override { Setup(); }

 private:
  Ref<Image> image;
  Vertical vertical = Vertical::Center;
  Horizontal horizontal = Horizontal::Center;
  float MARGIN_TOP = 0;
  float MARGIN_BUTTOM = 0;
  float MARGIN_LEFT = 0;
  float MARGIN_RIGHT = 0;
};

}  // namespace Vantle
