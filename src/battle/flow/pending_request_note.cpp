#include "battle/flow/pending_request_note.h"

#include "net/errors/error_ui.h"
#include "ui/popups/alert_popup.h"

namespace Vantle {

// What follows may open the same notice again, about the checkpoint.
void TellWhatStands(const std::string& words, Handler<> then) {
  if (const auto popup = AlertPopup::GetInstance()) popup->IsCallbackAfterClose = true;
  ErrorUi::Get().OpenAlertPopup(words, std::move(then));
}

}  // namespace Vantle
