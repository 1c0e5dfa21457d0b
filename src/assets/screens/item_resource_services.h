// What the lists of items and rewards need: their icons.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

struct DiamondShopListPayload;
struct ItemListPayload;
struct MandateListPayload;
struct PresentItemListPayload;
struct PresentReceiveHistoryListPayload;

class ItemBoxTabContentLoadResourceService : public LoadResourceServiceBase {
 public:
  // To be set before Load, which enters no icon while it is null.
  std::shared_ptr<ItemListPayload> itemListPayload;

  void Load();
  void EntryItemIcon();
};

class PresentBoxListLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<PresentItemListPayload> presentItemListPayload;

  void Load();
  void EntryItemIcon();
};

// Reads the records of presents already received, from a payload of its own, and not the list that
// PresentBoxListLoadResourceService uses.
class PresentBoxReceivedListLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<PresentReceiveHistoryListPayload> presentReceiveHistoryListPayload;

  void Load();
  void EntryItemIcon();
};

class DiamondShopSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  // Takes the payload and the handler together, so that both are in place before Load can be
  // called. The handler may run inside Load, and one set afterwards could miss the completion.
  DiamondShopSceneLoadResourceService(std::shared_ptr<DiamondShopListPayload> payload, const Handler<>& onComplete)
      : diamondShopListPayload(std::move(payload)) {
    OnCompleteHander = onComplete;
  }

  std::shared_ptr<DiamondShopListPayload> diamondShopListPayload;

  void Load();
  void EntryItemIcon();
};

// The reward icons of the daily and the regular mandates, entered together for a single load.
class MandateSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  std::shared_ptr<MandateListPayload> mandateListPayload;

  void Load();
  void EntryItemIcon();
};

}  // namespace Vantle
