// A picture of the protagonist that the player chose: each time it is shown, it takes the sprite of the player's sex.
#pragma once

#include <vector>

#include "engine/widgets/image.h"

namespace Vantle {

class ProtagonistPicture : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  void OnEnable() override;

 private:
  // By sex, as the player records it (1 man, 2 woman). While there is no player, the layout's own picture stays.
  std::vector<SpritePtr> sprites;
};

}  // namespace Vantle
