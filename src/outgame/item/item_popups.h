// The popups that ask how many of an item to sell or to use.
#pragma once

#include "domain/item/item_information.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class ImageButton;
class ItemIcon;
class Label;

// A number from 1 to what the player holds, 99 at most, with its four buttons.
class ItemCountChooser : public Component {
 public:
  void Bind(Binder& bind) override;
  void Open(std::shared_ptr<ItemInformation> item);
  void SetCount(int value);

  std::shared_ptr<ItemInformation> Item;
  int Count = 1;
  Handler<void()> OnChange;

 private:
  void Choose(int value);

  Ref<ItemIcon> itemIcon;
  Ref<Label> itemName, countText, possessionCount;
  Ref<ImageButton> addButton, subtractButton, minButton, maxButton;
};

class ItemSalePopup : public PopupBase<ItemSalePopup> {
 public:
  // Answers the popup, for the caller to set its handler.
  static Ref<ItemSalePopup> Open(std::shared_ptr<ItemInformation> item);
  void Bind(Binder& bind) override;

  Handler<void(std::shared_ptr<ItemInformation>)> OnSellCompleteHandler;

 private:
  void ShowPrice();
  void OnSaleButtonClick();
  void OnCloseButtonClick();

  Ref<ItemCountChooser> chooser;
  Ref<Label> salePrice;
};

class ItemUsePopup : public PopupBase<ItemUsePopup> {
 public:
  // Answers the popup, for the caller to set its handler.
  static Ref<ItemUsePopup> Open(std::shared_ptr<ItemInformation> item);
  void Bind(Binder& bind) override;

  Handler<void(std::shared_ptr<ItemInformation>)> OnUseCompleteHandler;

 private:
  int RecoveredPoints() const { return chooser->Item->Value * chooser->Count; }
  void ShowRecovery();
  void OnUseButtonClick();
  void OnCloseButtonClick();

  Ref<ItemCountChooser> chooser;
  Ref<Label> message;
};

}  // namespace Vantle
