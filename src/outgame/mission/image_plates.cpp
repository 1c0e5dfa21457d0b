/*
 * Loads a picture by id and puts it on an image. Begin hands SetImage as the callback to the
 * subclass's Load, which only chooses the bundle, so synchronous and asynchronous loads end in the
 * same place.
 */
#include "outgame/mission/image_plates.h"

#include "assets/bundles/typed_asset_bundles.h"
#include "engine/layout/binder.h"

namespace Vantle {

namespace {

template <class Bundle>
void LoadPlateFrom(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) {
  if (isAsync) return Bundle().LoadIconAsync(id, onLoaded);
  Bundle().LoadIconSync(id, onLoaded);
}

}  // namespace

VANTLE_COMPONENT(MissionImagePlate)
VANTLE_COMPONENT(AreaImagePlate)
VANTLE_COMPONENT(EnemyIcon)

void ImagePlateBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(image);
  BIND_OPTIONAL(emptyImage);
}

void ImagePlateBase::Begin(int id, bool isAsync) {
  if (id > 0) Load(id, isAsync, {this, &ImagePlateBase::SetImage});
}

void ImagePlateBase::SetImage(SpritePtr sprite) {
  // A sprite that arrives when there is no image to hold it is dropped.
  if (!image) return;
  image->Sprite = std::move(sprite);
  // Clear disables the image, so it has to be enabled again here for a reused plate to show.
  image->SetEnabled(true);
}

void ImagePlateBase::Clear() {
  image->Sprite = nullptr;
  image->SetEnabled(false);
}

void MissionImagePlate::Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) {
  LoadPlateFrom<MissionImagePlateAssetBundle>(id, isAsync, onLoaded);
}

void AreaImagePlate::Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) {
  LoadPlateFrom<AreaImagePlateAssetBundle>(id, isAsync, onLoaded);
}

void EnemyIcon::Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) {
  LoadPlateFrom<EnemyIconAssetBundle>(id, isAsync, onLoaded);
}

}  // namespace Vantle
