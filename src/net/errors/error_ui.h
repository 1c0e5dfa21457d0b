// The popups and transitions with which a failed request is answered.
#pragma once

#include <string>

#include "base/handler.h"
#include "base/installable.h"

namespace Vantle {

enum class ErrorTransition : int {
  // The operations of TransitionService.
  ToTitle,
  ToStore,
  ToGacha,
  ToGachaAfterReLogin,
  ToPresentBox,
  ToPresentBoxAfterReLogin,
  ToMandate,
  ToMandateAfterReLogin,
  ToFriendAfterReLogin,
  ToEquipmentListAfterReLogin,
  // Plain changes of page.
  ChangeToFriendScene,
  ChangeToPresentBoxScene,
  ChangeToMandateScene,
};

// A popup's handlers keep the failed request alive, so a popup must drop them when it closes.
class ErrorUi : public Installable<ErrorUi, "ErrorUi"> {
 public:
  virtual void OpenAlertPopup(const std::string& /*message*/, Handler<> /*onYes*/) {}
  virtual void OpenConfirmPopup(const std::string& /*message*/, Handler<> /*onYes*/, Handler<> /*onNo*/) {}
  virtual void OpenTitleErrorPopup(int /*resultCode*/, const std::string& /*message*/, Handler<> /*onTitle*/) {}
  virtual void OpenTitleOrRetryErrorPopup(int /*resultCode*/, const std::string& /*message*/, Handler<> /*onTitle*/,
                                          Handler<> /*onRetry*/) {}
  virtual void OpenLackChargePointPopup(const std::string& /*message*/) {}
  virtual void OpenNGWordPopup(const std::string& /*message*/, Handler<> /*onYes*/) {}
  virtual void OpenUserProfilePopup() {}

  virtual void Transition(ErrorTransition /*transition*/) {}
  // Runs LoginService::ReLogin and nothing else.
  virtual void ReLogin(Handler<> /*onSuccess*/) {}
};

}  // namespace Vantle
