// The debug panel: move the player's progress to an area, or send an item to one's own present box.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Vantle {

class TextField;

class DebugAPI : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnAreaButtonClick();
  void OnTransferButtonClick();
  void OnAreaComplete();
  void OnTransferComplete();

  int id = 0;
  int amount = 0;
  std::string itemName;

 private:
  Ref<TextField> itemId;
  Ref<TextField> ItemAmount;
  Ref<TextField> areaId;
};

}  // namespace Vantle
