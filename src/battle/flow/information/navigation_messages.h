// What the members say in the navigation bar at certain moments of a battle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/battle_enums.h"

namespace Vantle {

struct BattleSession;
struct MasterMessageDto;

struct InGameNavigationMessageData {
  InGameNavigationMessageData() = default;
  InGameNavigationMessageData(NavigationTimingType timing, const MasterMessageDto& message, int priority);

  int Id = 0;
  NavigationTimingType Timing = NavigationTimingType::None;
  int CharacterId = 0;
  std::string Comment;
  int Priority = 0;  // A message on display gives way only to a higher one.
  int IconAssetBundleId = 0;
  int VoiceAssetBundleId = 0;
};

using NavigationMessageList = std::vector<std::shared_ptr<InGameNavigationMessageData>>;

class InGameNavigationMessageFactory {
 public:
  NavigationMessageList CreateList(int characterId) const;
};

// A view over the session's messages.
class InGameNavigationMessageRepository {
 public:
  explicit InGameNavigationMessageRepository(BattleSession& session) : session(&session) {}

  void Set(std::shared_ptr<InGameNavigationMessageData> message);
  void Set(const NavigationMessageList& messages);
  const NavigationMessageList& All() const;
  std::shared_ptr<InGameNavigationMessageData> Find(int id) const;
  NavigationMessageList FindByTiming(NavigationTimingType timing) const;
  void Clear();

 private:
  BattleSession* session;
};

// Those of one timing, in the order of the list.
NavigationMessageList MessagesOfTiming(const NavigationMessageList& messages, NavigationTimingType timing);

}  // namespace Vantle
