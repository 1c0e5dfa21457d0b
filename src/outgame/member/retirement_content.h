// The retirement tab: members sold for gold.
#pragma once

#include "outgame/member/member_tab_contents.h"
#include "outgame/member/retirement_services.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class DecisionGoldButton;

// Puts an estimated price on the sale button, which it finds as a peer and shares with the tab.
class CharacterSalePricePayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const CharacterSalePricePayload& payload);

 private:
  Ref<DecisionGoldButton> saleButton;
};

// Redraws the tab after a completed sale. It works on the same grid, button and counter as the
// tab, so its changes are at once the tab's state.
class SellCharacterPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const SellCharacterPayload& payload);

 private:
  Ref<CharacterListView> characterListView;
  Ref<DecisionGoldButton> saleButton;
  Ref<ImageButton> batchSelectButton;
  Ref<PossessionCount> memberCount;
};

// Keeps no list of the picked members: the inherited grid is the one source for price, questions
// and sale.
class MemberRetirementContent : public MemberScreenContentBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void BatchSelect() override;
  void ClearSelect() override;
  void OnCharacterSelect(const Item& item) override;
  void OnCharacterDeselect(const Item& item) override;
  // A rebuilt grid, after a sort for one, has lost the selection: so has the price.
  void OnClearSelectedItems() override;

  void OnSaleButtonClick();

 private:
  void ShowEstimate();
  // Yes to the rarity warning; this leads to the price question, not yet to the sale.
  void OnHighRarityConfirm();
  void ConfirmSale();
  // Yes to the price question; from here the request is sent.
  void OnSaleConfirmYesButtonClick();
  void OnSellComplete(std::shared_ptr<SellCharacterPayload> payload);

  Ref<DecisionGoldButton> saleButton;
  Ref<CharacterSalePricePayloadRenderer> characterSalePricePayloadRenderer;
  Ref<SellCharacterPayloadRenderer> sellCharacterPayloadRenderer;
};

}  // namespace Vantle
