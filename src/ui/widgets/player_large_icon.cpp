/*
 * Loads a picture asynchronously and keeps the image disabled until it arrives.
 */
#include "ui/widgets/player_large_icon.h"

#include "assets/bundles/kinds/character_asset_bundles.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerLargeIcon)

void PlayerLargeIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
}

void PlayerLargeIcon::LoadImage(int masterPlayerId) {
  if (masterPlayerId == loadPlayerId) return;
  loadPlayerId = masterPlayerId;
  image->SetEnabled(false);
  const auto show = [this, masterPlayerId](const SpritePtr& sprite) {
    // Results can come late: if 1 and then 2 are requested, the picture for 1 finds loadPlayerId
    // at 2 and is dropped.
    if (masterPlayerId != loadPlayerId) return;
    image->Sprite = sprite;
    image->SetEnabled(true);
  };
  PlayerAssetBundle().LoadLargeIconAsync(masterPlayerId, {this, show});
}

}  // namespace Vantle
