// The tall picture of the protagonist in a team frame.
#pragma once

#include "engine/widgets/image.h"

namespace Vantle {

class PlayerLargeIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  // Does nothing for the id that it was given last.
  void LoadImage(int masterPlayerId);

 private:
  Ref<Image> image;
  int loadPlayerId = 0;
};

}  // namespace Vantle
