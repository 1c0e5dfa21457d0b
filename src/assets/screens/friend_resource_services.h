// What the lists of other players need: the icons of their members.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

struct FriendListPayload;
struct FriendRequestListPayload;
struct FriendSearchResultPayload;

class FriendListLoadResourceService : public LoadResourceServiceBase {
 public:
  // To be set before Load; while it is null, no icon is entered and the load has nothing to fetch.
  std::shared_ptr<FriendListPayload> friendListPayload;

  void Load();
  // Hides the base's operation but does not override it, as that one is not virtual: a call
  // through a base pointer would enter the owned members' icons.
  void EntryCharacterIcon();
};

class FriendRequestListLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<FriendRequestListPayload> friendRequestListPayload;

  void Load();
  void EntryCharacterIcon();
};

class FriendSearchResultListLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<FriendSearchResultPayload> friendSearchResultPayload;

  void Load();
  void EntryCharacterIcon();
};

}  // namespace Vantle
