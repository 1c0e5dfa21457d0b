// The home page's pointer to a function that has opened and that the player has not yet looked at.
#pragma once

#include <optional>

#include "core/enums/shared_enums.h"
#include "engine/scene/component.h"
#include "ui/framework/screen_arguments.h"

namespace Vantle {

class Animator;
class Label;

class UnLockNotice : public Component {
 public:
  void Bind(Binder& bind) override;

  // Announces the one of the lowest level, or hides itself.
  void Show();
  void OnClick();
  void ChangeScene(int function);
  // Goes to the page of a function. `type` is the characteristic whose limit can be broken.
  static void OpenFunction(int function, CharacteristicType type);
  // The first characteristic, in the catalogue's order, whose rank lets its limit be broken.
  static std::optional<CharacteristicType> CharacteristicToBreak();

 private:
  void SlideIn();
  void OnMessageMoveComplete();
  bool ChooseCharacteristicToBreak();
  static void ChangeToGacha();

  Ref<Label> message;
  Ref<Animator> arrow;
  static constexpr float maskFadeInTime = 0.3f;
  int functionId = 0;
  CharacteristicType type = CharacteristicType::None;  // Whose limit can be broken.
  Tween tween;
};

}  // namespace Vantle
