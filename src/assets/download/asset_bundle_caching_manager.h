#pragma once

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

// Looks after the engine's own cache of decoded assets. The downloaded files are not touched.
class AssetBundleCachingManager : public MonoSingletonBase<AssetBundleCachingManager> {
 public:
  // Drops every cached asset that nobody holds.
  void Clean();
  // From now on, does so every `seconds`.
  void SetExpirationDelay(int seconds);

 private:
  Routine ExpireEvery(float seconds);
};

}  // namespace Vantle
