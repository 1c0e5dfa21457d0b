// The picture behind the out-game pages.
#pragma once

#include "engine/widgets/image.h"

namespace Vantle {

class BackgroundImage : public Component {
 public:
  // The values index FileNames in the source file, so a new state needs its name at the same
  // position.
  enum class State : int { None = 0, Home = 1, Decree = 2, Equip = 3, Mission = 4, Result = 5, Scout = 6, General = 7 };

  static Ref<BackgroundImage> Instance();

  void Bind(Binder& bind) override;

  void SetBackgroundImage(State state);
  // Leaves current as it is, so the same picture returns.
  void Show() { image->SetActive(true); }
  void Hide() { image->SetActive(false); }

 private:
  Ref<Image> image;
  State current = State::None;
};

}  // namespace Vantle
