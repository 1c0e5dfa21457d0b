// Shows the protagonist's name.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Vantle {

class Label;

class PlayerName : public Component {
 public:
  void Bind(Binder& bind) override;

  // The stored player's.
  void Set();
  void Set(const std::string& text);

 private:
  Ref<Label> playerName;
};

}  // namespace Vantle
