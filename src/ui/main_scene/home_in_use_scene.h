// What a second copy of the game shows instead of the game, when another copy already uses this device's data; its
// one button ends the program.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class Label;

class HomeInUseScene : public Component {
 public:
  static constexpr const char* SceneName = "HomeInUseScene";

  void Bind(Binder& bind) override;
  void OnCloseButtonClick();

 private:
  void OnStart() override;

  Ref<Label> message;
};

}  // namespace Vantle
