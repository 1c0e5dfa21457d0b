/*
 * Enters the item icons for lists of items, presents, shop goods and mandate rewards, then starts
 * the load. The lists hold different record types, which all go through the base's
 * EntryItemIconsOf because each record has an ItemId. Without its payload a service enters nothing
 * and still calls LoadLoaders.
 */
#include "assets/screens/item_resource_services.h"

#include "domain/item/item_payloads.h"
#include "domain/presentbox/present_information.h"
#include "domain/reward/mandate_payloads.h"
#include "domain/shop/diamond_shop.h"

namespace Vantle {

void ItemBoxTabContentLoadResourceService::Load() {
  EntryItemIcon();
  LoadLoaders();
}

void ItemBoxTabContentLoadResourceService::EntryItemIcon() {
  if (itemListPayload) EntryItemIconsOf(itemListPayload->Items);
}

void PresentBoxListLoadResourceService::Load() {
  EntryItemIcon();
  LoadLoaders();
}

void PresentBoxListLoadResourceService::EntryItemIcon() {
  if (presentItemListPayload) EntryItemIconsOf(presentItemListPayload->Items);
}

void PresentBoxReceivedListLoadResourceService::Load() {
  EntryItemIcon();
  LoadLoaders();
}

void PresentBoxReceivedListLoadResourceService::EntryItemIcon() {
  if (presentReceiveHistoryListPayload) EntryItemIconsOf(presentReceiveHistoryListPayload->Histories);
}

void DiamondShopSceneLoadResourceService::Load() {
  EntryItemIcon();
  LoadLoaders();
}

void DiamondShopSceneLoadResourceService::EntryItemIcon() {
  if (diamondShopListPayload) EntryItemIconsOf(diamondShopListPayload->SaleItems);
}

void MandateSceneLoadResourceService::Load() {
  EntryItemIcon();
  LoadLoaders();
}

void MandateSceneLoadResourceService::EntryItemIcon() {
  if (!mandateListPayload) return;
  // Rewards are nested one level down, so each mandate's list is entered in turn: daily mandates
  // with 2 and 3 rewards make two calls covering five records. An item that several mandates give
  // is entered once for each.
  for (const auto& mandate : mandateListPayload->DailyWorkMandate) EntryItemIconsOf(mandate->RewaordItems);
  for (const auto& mandate : mandateListPayload->RegularMandate) EntryItemIconsOf(mandate->RewaordItems);
}

}  // namespace Vantle
