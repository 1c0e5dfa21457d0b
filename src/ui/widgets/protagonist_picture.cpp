/*
 * Swaps the sprite of the image on its own node whenever it is enabled, using the stored player's
 * sex as the index.
 */
#include "ui/widgets/protagonist_picture.h"

#include "domain/player/player.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(ProtagonistPicture)

void ProtagonistPicture::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(sprites);
}

void ProtagonistPicture::OnEnable() {
  const auto player = PlayerRepository::Player();
  // The index is not shifted, so sexes 1 and 2 need a list of three, entry 0 included.
  if (!player || player->Sex < 0 || player->Sex >= static_cast<int>(sprites.size())) return;
  if (const SpritePtr& sprite = sprites[static_cast<size_t>(player->Sex)]) GetComponent<Image>()->Sprite = sprite;
}

}  // namespace Vantle
