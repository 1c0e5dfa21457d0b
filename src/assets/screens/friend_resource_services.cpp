/*
 * Enters the character icon of each record in a list of other players, then starts the load; the
 * three services differ only in the payload they read.
 */
#include "assets/screens/friend_resource_services.h"

#include "domain/friend/friend_payloads.h"

namespace Vantle {

void FriendListLoadResourceService::Load() {
  // Resolves to this class's operation, which hides the base's; the base's would enter the icons
  // of the owned members instead.
  EntryCharacterIcon();
  LoadLoaders();
}

void FriendListLoadResourceService::EntryCharacterIcon() {
  if (friendListPayload) EntryIconsOf(friendListPayload->Friends);
}

void FriendRequestListLoadResourceService::Load() {
  EntryCharacterIcon();
  LoadLoaders();
}

void FriendRequestListLoadResourceService::EntryCharacterIcon() {
  if (friendRequestListPayload) EntryIconsOf(friendRequestListPayload->FriendRequests);
}

void FriendSearchResultListLoadResourceService::Load() {
  EntryCharacterIcon();
  LoadLoaders();
}

void FriendSearchResultListLoadResourceService::EntryCharacterIcon() {
  if (friendSearchResultPayload) EntryIconsOf(friendSearchResultPayload->FriendSearchResults);
}

}  // namespace Vantle
