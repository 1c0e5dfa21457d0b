/*
 * Draws a number by using each decimal digit as an index into ten sprites, in slots that either
 * stay fixed or are moved to keep the number centred. The layout has to supply a slot for each
 * digit of the longest number, since digits beyond the last slot are not drawn.
 */
#include "ui/widgets/numeric_text.h"

#include <algorithm>

#include "base/format.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(NumericImageText)
VANTLE_COMPONENT(NumericText)

void NumericImageText::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(sprites, numbers);
}

void NumericImageText::SetNumber(int number) {
  // The floor of 0 also keeps out a minus sign, which would index outside the sprites.
  const std::string digits = ToText(std::max(number, 0));
  for (size_t i = 0; i < numbers.size(); ++i) {
    numbers[i]->Sprite = i < digits.size() ? sprites[digits[i] - '0'] : nullptr;
    numbers[i]->SetActive(i < digits.size());
  }
}

void NumericImageText::SetColor(Color color) {
  for (const Ref<Image>& digit : numbers) digit->Color = color;
}

void NumericText::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("pitch", width);
  BIND_FIELDS(sprites, numbers);
}

void NumericText::SetNumber(int number) {
  const std::string digits = ToText(std::max(number, 0));
  // With a width of 20 and three digits, first is -20, and the digits stand at -20, 0 and 20.
  const float first = -width * static_cast<float>(digits.size() - 1) / 2;
  for (size_t i = 0; i < numbers.size(); ++i) {
    numbers[i]->Sprite = i < digits.size() ? sprites[digits[i] - '0'] : nullptr;
    if (i < digits.size()) numbers[i]->GetNode()->SetLocalPosition({first + static_cast<float>(i) * width, 0});
  }
}

}  // namespace Vantle
