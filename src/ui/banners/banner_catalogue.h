// The banners that can be shown, with their pictures.
#pragma once

#include <memory>
#include <vector>

#include "base/handler.h"
#include "engine/draw/sprite.h"

namespace Vantle {

struct MasterBannerDto;

struct BannerCatalogue {
  // In step with each other, in display order.
  std::vector<std::shared_ptr<MasterBannerDto>> bannerDtoList;
  std::vector<SpritePtr> textureList;

  // Takes every row of the master table, whatever its dates, and leaves out those whose picture cannot be had.
  static void Load(const Handler<void(const BannerCatalogue&)>& callback);

  bool IsEmpty() const { return textureList.empty(); }
  // Counts round and round, in either direction. There must be a banner.
  size_t Wrap(int index) const;
};

}  // namespace Vantle
