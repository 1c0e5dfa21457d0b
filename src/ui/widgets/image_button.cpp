/*
 * Reads button faces from layout text and applies them to a button's picture and caption. Two
 * variants build on the plain button: one lets an animation run before the click is raised, the
 * other ties being pressable to its price.
 */
#include "ui/widgets/image_button.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/resources/resources.h"

namespace Vantle {

VANTLE_COMPONENT(ImageButton)
VANTLE_COMPONENT(ImageUnscaledAnimationTimeButton)
VANTLE_COMPONENT(DecisionGoldButton)

void ParseValue(std::string_view text, ButtonFace& face) {
  // A dash returns before anything is written, so the face keeps the values it came with.
  if (text == "-") return;
  // A caption cannot contain a comma: it would make a fourth piece and fail the check below.
  const std::vector<std::string> pieces = Split(text, ',');
  Require(pieces.size() == 3, "a button face is \"picture,colour,caption\"");
  face.Picture = Resources::Load<Sprite>(pieces[0]);
  Require(face.Picture != nullptr, "unknown picture " + pieces[0]);
  ParseValue(pieces[1], face.CaptionColor);
  face.Caption = pieces[2];
}

void ImageButton::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND_OPTIONAL(soundPath);
  BIND_ACTIONS(StartAnimation);
}

void ImageButton::SetRaycastTarget(bool value) {
  // When the face is a child, the button's own rectangle takes the touches.
  for (const Ref<Image>& area : {image, GetComponent<Image>()}) {
    // Either one may be missing, and both may be the same image, which is then just set twice.
    if (area) area->RaycastTarget = value;
  }
}

void ImageButton::SetFace(const ButtonFace& face) {
  SetImage(face.Picture);
  SetCaption(face.Caption);
  if (Caption()) Caption()->Color = face.CaptionColor;
}

void ImageUnscaledAnimationTimeButton::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  BIND_OPTIONAL(animator);
  BIND_ACTIONS(OnAnimationComplete);
}

void ImageUnscaledAnimationTimeButton::StartAnimation() {
  if (animator) {
    animator->Restart("Click");
  } else {
    // With no animator there is no completion event to wait for, so the click is raised at once.
    OnClick();
  }
}

void DecisionGoldButton::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  BIND_FIELDS(price);
}

void DecisionGoldButton::SetPrice(int value) {
  price->Text = ToText(value);
  // 1 is the lowest price that can be pressed; 0 and negative values disable the button.
  SetDisabled(value < 1);
  Price = value;
}

}  // namespace Vantle
