// Numbers drawn with one picture a digit. A negative number shows as 0.
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/image.h"

namespace Vantle {

// The slots stay where the layout puts them, and fill from the first.
class NumericImageText : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetNumber(int number);
  void SetColor(Color color);

 private:
  std::array<SpritePtr, 10> sprites;
  std::vector<Ref<Image>> numbers;
};

// The digits are centred on the node.
class NumericText : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetNumber(int number);

 private:
  float width = 0;  // From one digit's centre to the next.
  std::array<SpritePtr, 10> sprites;
  std::vector<Ref<Image>> numbers;
};

}  // namespace Vantle
