/*
 * Turns the panel's text fields into two debug requests and reports each success in a popup. A
 * click handler rejects empty fields, parses the numbers, adds a completion method to a newly made
 * service and starts it. The parsed numbers stay in members because the completion method for a
 * present builds its message from them after the reply.
 */
#include "devtools/debug_api_panel.h"

#include "data/master/item_repositories.h"
#include "devtools/api_test_form.h"
#include "devtools/debug_services.h"
#include "engine/layout/binder.h"
#include "engine/widgets/text_field.h"
#include "ui/popups/alert_popup.h"

namespace Vantle {

VANTLE_COMPONENT(DebugAPI)

void DebugAPI::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemId, ItemAmount, areaId);
  BIND_ACTIONS(OnAreaButtonClick, OnTransferButtonClick);
}

void DebugAPI::OnAreaButtonClick() {
  if (areaId->Text().empty()) {
    AlertPopup::Open("エリアIdを入れてください");
    return;
  }
  // A text that ParseApiNumber rejects ends in a logged warning, with no popup and no request.
  try {
    id = ParseApiNumber(areaId->Text());
  } catch (const ApiTestInputError& error) {
    Log::Warning("Debug area move: {0}", error.message);
    return;
  }
  // The service calls shared_from_this, so a shared_ptr has to own it before Release runs.
  auto service = std::make_shared<DebugAreaMoveReleaseService>();
  service->OnCompleteHandler.Add(this, &DebugAPI::OnAreaComplete);
  service->Release(id);
}

void DebugAPI::OnAreaComplete() { AlertPopup::Open("ミッションエリアが解放されました"); }

void DebugAPI::OnTransferButtonClick() {
  if (itemId->Text().empty() || ItemAmount->Text().empty()) {
    AlertPopup::Open("itemIdとitemNumberを入力してください");
    return;
  }
  try {
    id = ParseApiNumber(itemId->Text());
    amount = ParseApiNumber(ItemAmount->Text());
  } catch (const ApiTestInputError& error) {
    Log::Warning("Debug present: {0}", error.message);
    return;
  }
  auto service = std::make_shared<DebugTransferPresentItemService>();
  service->OnCompleteHandler.Add(this, &DebugAPI::OnTransferComplete);
  service->Transfer(id, amount);
}

// The reply was a success, but the local master data may lack the item: then its id stands for its name.
void DebugAPI::OnTransferComplete() {
  const auto row = MasterItemRepository().Find(id);
  itemName = row ? row->name : Format("ID {0}", id);
  AlertPopup::Open(itemName + "が" + ToText(amount) + "個配布されました");
}

}  // namespace Vantle
