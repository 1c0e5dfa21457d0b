/*
 * Sorts the master table's banners by order number, has their pictures loaded and hands both lists
 * to the callback.
 */
#include "ui/banners/banner_catalogue.h"

#include <algorithm>

#include "assets/web/banner_load_resource_service.h"
#include "data/master/resource_repositories.h"

namespace Vantle {

void BannerCatalogue::Load(const Handler<void(const BannerCatalogue&)>& callback) {
  BannerLoadResourceService::Banners banners = MasterBannerRepository().GetAll();
  // Stable, so banners with equal order numbers keep their table order.
  std::stable_sort(banners.begin(), banners.end(),
                   [](const auto& a, const auto& b) { return a->orderNumber < b->orderNumber; });
  const auto service = std::make_shared<BannerLoadResourceService>();
  service->OnCompleteHander = [callback](const std::vector<SpritePtr>& textures,
                                         const BannerLoadResourceService::Banners& rows) {
    callback({rows, textures});
  };
  service->Start(banners);
}

size_t BannerCatalogue::Wrap(int index) const {
  Require(!IsEmpty(), "there is no banner");
  const int count = static_cast<int>(textureList.size());
  // The remainder of a negative index is negative, hence the added count: with 3 banners, -1 gives
  // 2 and 4 gives 1.
  return static_cast<size_t>((index % count + count) % count);
}

}  // namespace Vantle
