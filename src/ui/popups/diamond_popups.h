// The popups about diamonds: spending them on action points, lacking them, and counting them.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class Label;
struct RecoverActionPointResultPayload;
struct SaleItemPayload;

// Closes the footer, and adds the diamond shop with the shop page as the place to go back to.
void OpenDiamondShopFromShop();

class ActionPointRecoveryPopup : public PopupBase<ActionPointRecoveryPopup> {
 public:
  enum class Mode : int { Nomal = 1, LackActionPoint = 2 };

  static Ref<ActionPointRecoveryPopup> Open(Mode mode);

  void Bind(Binder& bind) override;
  void OnYesButtonClick();
  void OnNoButtonClick();

 private:
  void SetMessageText();
  void OnChargePointPurchase() { Hide(); }
  void OnRecoverComplete(const std::shared_ptr<RecoverActionPointResultPayload>& result);

  Ref<Label> message;
  Mode mode = Mode::Nomal;
  std::shared_ptr<SaleItemPayload> saleItemPayload;
};

// Asks whether to open the diamond shop over the current page.
class LackChargePointPopup : public PopupBase<LackChargePointPopup> {
 public:
  // A callback that is not given keeps the one stored before.
  static Ref<LackChargePointPopup> Open(const std::string& message, Handler<void()> yes = {}, Handler<void()> no = {});

  void Bind(Binder& bind) override;
  void OnYesButtonClick();
  void OnNoButtonClick();

 private:
  Ref<Label> message;
  Handler<void()> OnYesButtonClickHandler;
  Handler<void()> OnNoButtonClickHandler;
};

class DiamondBreakdownPupup : public PopupBase<DiamondBreakdownPupup> {
 public:
  static Ref<DiamondBreakdownPupup> Open(int vitualMoney, int point);

  void Bind(Binder& bind) override;
  void OnCloseButtonClick() { Hide(); }

 private:
  Ref<Label> LebelvitualMoney;
  Ref<Label> Lebelpoint;
};

}  // namespace Vantle
