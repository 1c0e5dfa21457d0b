/*
 * Serves icons from a cache per type, ordered by last use, and loads missing ones from the bundles
 * in later frames. A miss in GetIcon goes through AddReserve into one queue shared by the types;
 * OnUpdate takes entries from its head, loads them, and puts them into the cache or among the
 * failures. Remembered failures keep a caller that asks every frame from queuing the same missing
 * icon each time.
 */
#include "assets/resources/icon_cache_manager.h"

#include <algorithm>

#include "assets/bundles/typed_asset_bundles.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "base/log.h"
#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

std::string IconTypeName(IconCacheManager::Type type) {
  switch (type) {
    case IconCacheManager::Type::Character: return "Character";
    case IconCacheManager::Type::Item: return "Item";
    case IconCacheManager::Type::Max: return "Max";
  }
  return ToText(type);
}

}  // namespace

VANTLE_COMPONENT(IconCacheManager)

SpritePtr IconCacheManager::GetIcon(Type type, int id, bool isHighPriority) {
  const int index = GetIndex(type, id);
  if (index < 0) {
    AddReserve(type, id, isHighPriority);
    return nullptr;
  }
  auto& icons = cacheList[static_cast<size_t>(type)];
  // Moves the hit to the front and shifts those before it back by one: with index 2, A B C becomes
  // C A B. The last entry is thus the least recently used, which OnLoadIconComplete drops.
  std::rotate(icons.begin(), icons.begin() + index, icons.begin() + index + 1);
  return icons.front().Icon;
}

int IconCacheManager::GetIndex(Type type, int id) const {
  // A negative value becomes a huge size_t, so this one test turns away both ends of the range,
  // Max included.
  if (static_cast<size_t>(type) >= TypeCount) return -1;
  const auto& icons = cacheList[static_cast<size_t>(type)];
  const auto found = std::find_if(icons.begin(), icons.end(), [id](const auto& entry) { return entry.Id == id; });
  return found == icons.end() ? -1 : static_cast<int>(found - icons.begin());
}

bool IconCacheManager::IsReserved(Type type, int id) const {
  return std::any_of(reserveList.begin(), reserveList.end(),
                     [=](const auto& entry) { return entry.Type == type && entry.Id == id; });
}

void IconCacheManager::Clear(Type type) {
  cacheList.at(static_cast<size_t>(type)).clear();
  std::erase_if(failed, [type](const auto& entry) { return entry.first == type; });
}

void IconCacheManager::ClearAll() {
  cacheList = {};
  failed.clear();
}

bool IconCacheManager::HasFailed(Type type, int id) {
  const int downloads = AssetBundleDownloadManager::CompletedDownloads();
  // A batch that succeeded since the last call may have brought the missing bundles, so the
  // failures are forgotten and those icons may be queued again.
  if (std::exchange(failedAtDownload, downloads) != downloads) failed.clear();
  return failed.contains({type, id});
}

void IconCacheManager::AddReserve(Type type, int id, bool isHighPriority) {
  if (IsCached(type, id) || HasFailed(type, id)) return;
  if (reserveList.empty()) waitTime = LIMIT_WAITTIME;
  if (isHighPriority) {
    RemoveReserve(type, id);
    reserveList.push_front({type, id, nullptr});
  } else if (!IsReserved(type, id)) {
    reserveList.push_back({type, id, nullptr});
  }
}

void IconCacheManager::RemoveReserve(Type type, int id) {
  std::erase_if(reserveList, [=](const auto& entry) { return entry.Type == type && entry.Id == id; });
}

void IconCacheManager::OnUpdate() {
  if (reserveList.empty()) return;
  // A frame longer than 1 / 20 = 0.05 seconds is slow: with frames of 0.25 seconds the icons load
  // on the fourth, when waitTime falls from 1 to 0. A single faster frame loads at once.
  if (Time::RealDelta() > 1 / LIMIT_FPS) {
    waitTime -= Time::RealDelta();
    if (waitTime > 0) return;
  }
  waitTime = LIMIT_WAITTIME;
  for (int loadCount = 0; loadCount < SIMULTANEOUS_LOAD_MAX && !reserveList.empty(); ++loadCount) LoadIconAndCache();
}

void IconCacheManager::LoadIconAndCache() {
  IconCacheData currentLoadData = reserveList.front();
  reserveList.pop_front();
  currentLoadData.Icon = LoadIcon(currentLoadData.Type, currentLoadData.Id);
  OnLoadIconComplete(currentLoadData);
}

SpritePtr IconCacheManager::LoadIcon(Type type, int id) {
  if (id == 0) return nullptr;
  if (type == Type::Character) return LoadCharacterIcon(id);
  if (type == Type::Item) return LoadItemIcon(id);
  Log::Error("Not Found: {0}", IconTypeName(type));
  return nullptr;
}

SpritePtr IconCacheManager::LoadCharacterIcon(int id) {
  SpritePtr icon;
  // The lambda writes to a local by reference, so this relies on the callback running before the
  // call returns. Without a callback the icon stays null and counts as failed.
  CharacterIconAssetBundle().LoadSmallIconImageSync(id, [&icon](const SpritePtr& loaded) { icon = loaded; });
  return icon;
}

SpritePtr IconCacheManager::LoadItemIcon(int id) {
  SpritePtr icon;
  const auto keep = [&icon](const SpritePtr& loaded) { icon = loaded; };
  const auto item = MasterItemRepository().Find(id);
  if (item && item->itemCategoryId == GameConstant::ITEM_CATEGORY_ID_CHARACTER) {
    ItemIconAssetBundle().LoadCharacterIconImageSync(id, keep);
  } else {
    ItemIconAssetBundle().LoadIconImageSync(id, keep);
  }
  return icon;
}

void IconCacheManager::OnLoadIconComplete(const IconCacheData& loaded) {
  if (!loaded.Icon) {
    failed.emplace(loaded.Type, loaded.Id);
    // HasFailed empties failed but not warned, so an icon may be tried again after a download
    // without a second warning.
    if (warned.emplace(loaded.Type, loaded.Id).second)
      Log::Warning("Load Icon Failed Type:{0} ID:{1}", IconTypeName(loaded.Type), loaded.Id);
    return;
  }
  const auto kind = static_cast<size_t>(loaded.Type);
  cacheList[kind].push_front(loaded);
  // Each push adds one entry, so one pop holds the limit: the 201st character icon drops the one
  // unused for longest.
  if (cacheList[kind].size() > CacheMaxList[kind]) cacheList[kind].pop_back();
}

}  // namespace Vantle
