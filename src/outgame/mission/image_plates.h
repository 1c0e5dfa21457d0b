// The pictures of missions, areas and enemies, loaded straight from their bundles.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace Vantle {

class ImagePlateBase : public Component {
 public:
  void Bind(Binder& bind) override;
  Ref<Vantle::Image> Image() const { return image; }

  // An id below 1 leaves the picture as it is.
  void LoadImageSync(int id) { Begin(id, false); }
  void LoadImageAsync(int id) { Begin(id, true); }
  void SetImage(SpritePtr sprite);
  void SetEmpty() { SetImage(emptyImage); }
  void Clear();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 protected:
  virtual void Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) = 0;

 private:
  void Begin(int id, bool isAsync);

  Ref<Vantle::Image> image;
  SpritePtr emptyImage;
};

// By asset bundle id.
class MissionImagePlate : public ImagePlateBase {
  void Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) override;
};

// By asset bundle id.
class AreaImagePlate : public ImagePlateBase {
  void Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) override;
};

// By enemy id.
class EnemyIcon : public ImagePlateBase {
  void Load(int id, bool isAsync, const Handler<void(SpritePtr)>& onLoaded) override;
};

}  // namespace Vantle
