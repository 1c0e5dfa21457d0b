// The popups about the size of the member and equipment boxes.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/shop/sale_item.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_arguments.h"

namespace Vantle {

class Label;

// Offers a larger box for diamonds. The two boxes differ in their texts and their service.
template <class Popup, class ResultPayload>
class LimitExpandPopupBase : public PopupBase<Popup> {
 public:
  enum class Mode : int { Nomal = 1, LimitOver = 2 };

  // Used up by the next expansion.
  Handler<void(std::shared_ptr<ResultPayload>)> OnExpandCompleteHandler;

  void Bind(Binder& bind) override;
  virtual void OnYesButtonClick();
  void OnNoButtonClick();

 protected:
  void Present(std::shared_ptr<SaleItemPayload> payload, Mode newMode);

 private:
  void SetMessageText();
  void OnExpandComplete(std::shared_ptr<ResultPayload> result);
  void OnChargePointPurchase();

  Ref<Label> message;
  Mode mode = Mode::Nomal;
  std::shared_ptr<SaleItemPayload> saleItemPayload;
};

class MemberLimitExpandPopup : public LimitExpandPopupBase<MemberLimitExpandPopup, ExpandMemberLimitResultPayload> {
 public:
  // Keeps the handlers of earlier openings.
  static Ref<MemberLimitExpandPopup> Open(std::shared_ptr<SaleItemPayload> payload, Mode mode);

  void OnYesButtonClick() override;
};

class EquipmentLimitExpandPopup
    : public LimitExpandPopupBase<EquipmentLimitExpandPopup, ExpandEquipmentLimitResultPayload> {
 public:
  // Drops the handlers of earlier openings: add yours afterwards.
  static Ref<EquipmentLimitExpandPopup> Open(std::shared_ptr<SaleItemPayload> payload, Mode mode);
};

// The player has more members than room. It cannot be closed, only left by one of the three remedies.
class MemberLimitOverPopup : public PopupBase<MemberLimitOverPopup> {
 public:
  // Does nothing for a count below 1.
  static void Open(int overCount);

  void Bind(Binder& bind) override;
  void OnExpandButtonClick();
  void OnTrainingButtonClick() { LeaveFor(MemberTabIndex::Training); }
  void OnRetirementButtonClick() { LeaveFor(MemberTabIndex::Retirement); }

 private:
  void ShowShortfall(int overCount);
  void OnExpandComplete(const std::shared_ptr<ExpandMemberLimitResultPayload>& result);
  void LeaveFor(MemberTabIndex tab);

  Ref<Label> message;
  Ref<Label> count;
};

// There is no room for a new piece of equipment.
class EquipmentLimitOverPopup : public PopupBase<EquipmentLimitOverPopup> {
 public:
  static void Open();

  void Bind(Binder& bind) override;
  void OnExpandButtonClick();
  void OnSaleButtonClick();
  void OnCloseButtonClick() { Hide(); }

 private:
  Ref<Label> message;
  bool initialized = false;
};

}  // namespace Vantle
