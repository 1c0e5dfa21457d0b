// The button of the whole interface. It plays no sound: whoever handles the click does.
#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace Vantle {

class Animator;

// A picture with its caption. A layout writes "picture,caption colour,caption", or "-" for none.
struct ButtonFace {
  SpritePtr Picture;
  Color CaptionColor;
  std::string Caption;
};

void ParseValue(std::string_view text, ButtonFace& face);

class ImageButton : public Button {
 public:
  void Bind(Binder& bind) override;

  virtual void StartAnimation() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }

  void SetRaycastTarget(bool value);
  void SetImage(SpritePtr sprite) { image->Sprite = std::move(sprite); }
  void SetFace(const ButtonFace& face);
  void SetColor(Color color) { image->Color = color; }

  void AddClickListener(const Handler<void()>& listener) { onClick.Add(listener); }
  template <class Owner, class Method>
  void RemoveClickListener(const Owner& owner, Method method) {
    onClick.Remove(owner, method);
  }

 private:
  std::string soundPath;
};

// A button whose click can wait for its animator's state "Click", which ends with the event OnAnimationComplete.
class ImageUnscaledAnimationTimeButton : public ImageButton {
 public:
  void Bind(Binder& bind) override;
  void StartAnimation() override;
  void OnAnimationComplete() { OnClick(); }

 private:
  Ref<Animator> animator;
};

// Shows a price in gold, and cannot be pressed while there is nothing to pay.
class DecisionGoldButton : public ImageButton {
 public:
  int Price = 0;

  void Bind(Binder& bind) override;
  void SetPrice(int value);

 private:
  Ref<Label> price;
};

}  // namespace Vantle
