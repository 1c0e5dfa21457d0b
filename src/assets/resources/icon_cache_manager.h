#pragma once

#include <array>
#include <deque>

#include "core/scene/mono_singleton_base.h"
#include "engine/draw/sprite.h"

namespace Vantle {

// Keeps the most recently used icons in memory, and loads missing ones a few a frame so that lists scroll smoothly.
class IconCacheManager : public MonoSingletonBase<IconCacheManager> {
 public:
  enum class Type : int { Character = 0, Item = 1, Max = 2 };

  // Below this frame rate, icons load only once every LIMIT_WAITTIME seconds.
  static constexpr float LIMIT_FPS = 20.0f;
  static constexpr float LIMIT_WAITTIME = 1.0f;
  static constexpr int SIMULTANEOUS_LOAD_MAX = 3;

  // Null while the icon is not cached: it is then queued, and the caller asks again in a later frame.
  SpritePtr GetIcon(Type type, int id, bool isHighPriority = false);
  SpritePtr GetCharacterIcon(int id, bool isHighPriority = false) {
    return GetIcon(Type::Character, id, isHighPriority);
  }
  SpritePtr GetItemIcon(int id, bool isHighPriority = false) { return GetIcon(Type::Item, id, isHighPriority); }

  bool IsCached(Type type, int id) const { return GetIndex(type, id) >= 0; }
  bool IsReserved(Type type, int id) const;

  // High priority puts the icon at the head of the queue, also when it is queued already.
  void AddReserve(Type type, int id, bool isHighPriority = false);
  void RemoveReserve(Type type, int id);
  void ClearReserve() { reserveList.clear(); }

  void Clear(Type type) { cacheList.at(static_cast<size_t>(type)).clear(); }
  void ClearAll() { cacheList = {}; }

 private:
  struct IconCacheData {
    IconCacheManager::Type Type;
    int Id;
    SpritePtr Icon;  // Null while it is queued.
  };

  static constexpr size_t TypeCount = static_cast<size_t>(Type::Max);
  static constexpr std::array<size_t, TypeCount> CacheMaxList{200, 100};

  void OnUpdate() override;

  int GetIndex(Type type, int id) const;
  void LoadIconAndCache();
  static SpritePtr LoadIcon(Type type, int id);
  static SpritePtr LoadCharacterIcon(int id);
  static SpritePtr LoadItemIcon(int id);
  void OnLoadIconComplete(const IconCacheData& loaded);

  std::array<std::deque<IconCacheData>, TypeCount> cacheList;  // By type, the most recently used first.
  std::deque<IconCacheData> reserveList;
  float waitTime = 0;
};

}  // namespace Vantle
