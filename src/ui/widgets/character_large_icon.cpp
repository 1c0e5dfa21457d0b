/*
 * Shows one large picture and guards it against loads that finish late. Clearing, setting or
 * starting a load raises pictureNumber, and a loaded sprite is shown if the number is still the
 * one its load began with.
 */
#include "ui/widgets/character_large_icon.h"

#include "assets/bundles/typed_asset_bundles.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterLargeIcon)

void CharacterLargeIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
  BIND_OPTIONAL(emptyImage);
}

void CharacterLargeIcon::Clear() {
  // Outdates a load still under way, which would otherwise put its picture over the empty one.
  ++pictureNumber;
  image->Sprite = emptyImage;
}

void CharacterLargeIcon::SetImage(SpritePtr sprite) {
  ++pictureNumber;
  image->Sprite = std::move(sprite);
  image->SetEnabled(true);
}

Handler<void(SpritePtr)> CharacterLargeIcon::BeginLoad() {
  image->Sprite = nullptr;
  // If load 1 is followed by load 2 before it finishes, its sprite arrives with number 1 against a
  // pictureNumber of 2 and is dropped.
  return {this, [this, number = ++pictureNumber](SpritePtr sprite) {
            if (number == pictureNumber) SetImage(std::move(sprite));
          }};
}

void CharacterLargeIcon::LoadImageSync(int characterId) {
  // An id of 0 or less starts no load and leaves the present picture as it is; use Clear to empty
  // the frame.
  if (characterId > 0) CharacterIconAssetBundle().LoadLargeIconImageSync(characterId, BeginLoad());
}

void CharacterLargeIcon::LoadImageAsync(int characterId) {
  if (characterId > 0) CharacterIconAssetBundle().LoadLargeIconImageAsync(characterId, BeginLoad());
}

}  // namespace Vantle
