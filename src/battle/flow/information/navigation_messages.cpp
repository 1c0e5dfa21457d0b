/*
 * Turns master data into the messages that members speak during a battle and keeps them in the
 * session. The factory joins navigation rows with their messages for one character but stores
 * nothing; the caller hands its list to the repository's Set. The repository has no data of its
 * own: it works through a plain pointer, so the session must outlive it.
 */
#include "battle/flow/information/navigation_messages.h"

#include <utility>

#include "battle/flow/battle_session.h"
#include "data/master/character_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/resource_repositories.h"
#include "domain/shared/shared_list.h"

namespace Vantle {
namespace {

// Follows the character to its item and the item to its bundle; a missing link on the way gives 0.
int SpeakerIconBundleId(int characterId) {
  const auto character = MasterCharacterRepository().Find(characterId);
  const auto item = character ? MasterItemRepository().Find(character->itemId) : nullptr;
  return item ? item->assetbundleId : 0;
}

}  // namespace

InGameNavigationMessageData::InGameNavigationMessageData(NavigationTimingType timing, const MasterMessageDto& message,
                                                         int priority)
    : Id(message.id),
      Timing(timing),
      CharacterId(message.characterId),
      Comment(message.comment),
      Priority(priority),
      IconAssetBundleId(SpeakerIconBundleId(message.characterId)),
      VoiceAssetBundleId(message.assetbundleId) {}

NavigationMessageList InGameNavigationMessageFactory::CreateList(int characterId) const {
  NavigationMessageList messages;
  for (const auto& row : MasterNavigationInformationRepository().FindByCharactertId(characterId)) {
    const auto navigation = MasterNavigationRepository().Find(row->navigationId);
    const auto message = MasterMessageRepository().Find(row->messageId);
    // A row whose navigation or message is missing from the master data is left out, and the rest
    // of the list still stands.
    if (!navigation || !message) continue;
    messages.push_back(std::make_shared<InGameNavigationMessageData>(
        static_cast<NavigationTimingType>(navigation->timingId), *message, navigation->priority));
  }
  return messages;
}

void InGameNavigationMessageRepository::Set(std::shared_ptr<InGameNavigationMessageData> message) {
  // Adds to the end and replaces nothing, so setting the same message twice keeps it twice.
  session->NavigationMessages.push_back(std::move(message));
}

void InGameNavigationMessageRepository::Set(const NavigationMessageList& messages) {
  session->NavigationMessages.insert(session->NavigationMessages.end(), messages.begin(), messages.end());
}

// Refers to the session's own list, so a later Set or Clear changes what the caller sees.
const NavigationMessageList& InGameNavigationMessageRepository::All() const { return session->NavigationMessages; }

std::shared_ptr<InGameNavigationMessageData> InGameNavigationMessageRepository::Find(int id) const {
  return FirstRecordWhere(All(), [id](const auto& message) { return message.Id == id; });
}

// Works on a list that was never put into the session as well as on the repository's.
NavigationMessageList MessagesOfTiming(const NavigationMessageList& messages, NavigationTimingType timing) {
  return RecordsWhere(messages, [timing](const auto& message) { return message.Timing == timing; });
}

NavigationMessageList InGameNavigationMessageRepository::FindByTiming(NavigationTimingType timing) const {
  return MessagesOfTiming(All(), timing);
}

void InGameNavigationMessageRepository::Clear() { session->NavigationMessages.clear(); }

}  // namespace Vantle
