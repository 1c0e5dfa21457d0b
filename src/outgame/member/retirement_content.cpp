/*
 * Sells the picked members for gold. Each change of the selection asks the price service for a new
 * total, which goes onto the sale button. Pressing that button leads through one question, or two
 * if a high rarity is among the picks, to the selling service, whose result redraws the header
 * money, the grid, the price and the count. The grid's selection is the shared state: the steps
 * read it anew instead of passing a list of ids along.
 */
#include "outgame/member/retirement_content.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/members.h"
#include "engine/layout/binder.h"
#include "outgame/member/training_services.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/possession_count.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterSalePricePayloadRenderer)
VANTLE_COMPONENT(SellCharacterPayloadRenderer)
VANTLE_COMPONENT(MemberRetirementContent)

void CharacterSalePricePayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(saleButton);
}

void CharacterSalePricePayloadRenderer::Render(const CharacterSalePricePayload& payload) {
  saleButton->SetPrice(payload.SalePrice);
}

void SellCharacterPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(characterListView, saleButton, memberCount);
  bind.Field("batchSelectButton", batchSelectButton);
}

void SellCharacterPayloadRenderer::Render(const SellCharacterPayload& payload) {
  // The old selection is dropped before the grid is rebuilt, since it still refers to the members
  // just sold.
  characterListView->ClearSelectedItems();
  CommonHeader::GetInstance()->SetMoney(payload.BeforeMoney, payload.Money);
  // The grid takes the list in the player's chosen order, while the count below comes from the
  // full store list.
  characterListView->CreateChildlen(payload.SortMembers);
  saleButton->SetPrice(0);
  batchSelectButton->SetDisabled(false);
  memberCount->SetValue(static_cast<int>(payload.Members.size()));
}

void MemberRetirementContent::Bind(Binder& bind) {
  MemberScreenContentBase::Bind(bind);
  BIND_FIELDS(saleButton);
  BIND_PEERS(characterSalePricePayloadRenderer, sellCharacterPayloadRenderer);
  BIND_ACTIONS(OnSaleButtonClick);
}

void MemberRetirementContent::Initialize() {
  MemberScreenContentBase::Initialize();
  saleButton->SetPrice(0);
}

// Batch select starts disabled and becomes available with the first pick. Both buttons are
// optional in the base class but used here without a check, so this tab's layout must contain
// them.
void MemberRetirementContent::Show() {
  saleButton->SetPrice(0);
  batchSelectButton->SetDisabled(true);
  batchSelectButton->Show();
  selectClearButton->Show();
  MemberScreenContentBase::Show();
}

// Prices the whole selection again instead of adding or subtracting one member, so single picks,
// drops and batch picks share one path and the total cannot drift.
void MemberRetirementContent::ShowEstimate() {
  characterSalePricePayloadRenderer->Render(
      GetCharacterSalePriceService().Get(characterListView->GetSelectUserCharacterIds(false)));
}

void MemberRetirementContent::OnCharacterSelect(const Item& /*item*/) {
  ShowEstimate();
  selectClearButton->SetDisabled(false);
  // A full selection leaves nothing for batch select to add.
  batchSelectButton->SetDisabled(characterListView->isMaxSelected());
}

void MemberRetirementContent::OnCharacterDeselect(const Item& /*item*/) {
  selectClearButton->SetDisabled(characterListView->SelectedCount() == 0);
  // Dropping a card frees a place, so batch select is useful again even if the selection was full.
  batchSelectButton->SetDisabled(false);
  ShowEstimate();
}

void MemberRetirementContent::OnClearSelectedItems() {
  saleButton->SetPrice(0);
  selectClearButton->SetDisabled(true);
}

void MemberRetirementContent::BatchSelect() {
  MemberScreenContentBase::BatchSelect();
  batchSelectButton->SetDisabled(true);
  // A batch may find nothing to pick; the clear button then stays grey.
  selectClearButton->SetDisabled(characterListView->SelectedCount() == 0);
  ShowEstimate();
}

// The base class empties the grid's selection and greys the clear button; what is left is the
// price and making batch select available again.
void MemberRetirementContent::ClearSelect() {
  MemberScreenContentBase::ClearSelect();
  saleButton->SetPrice(0);
  batchSelectButton->SetDisabled(false);
}

void MemberRetirementContent::OnSaleButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const std::vector<int> ids = characterListView->GetSelectUserCharacterIds(false);
  // The button is grey without a selection, but a key or a second touch in the same frame still reaches it: a
  // question about no member would retire nobody.
  if (ids.empty()) return;
  // High rarity adds a warning in front of the usual question. Without it the flow goes straight
  // to ConfirmSale.
  if (CheckSelectSaleRarityService().CheckHighRarity(ids)) {
    // The second question opens once the first has gone.
    ConfirmPopup::GetInstance()->IsYesCallbackAfterClose = true;
    ConfirmPopup::Open(GameString::SaleCharactarHighRarityConfirmMessage,
                       {this, &MemberRetirementContent::OnHighRarityConfirm});
  } else {
    ConfirmSale();
  }
}

void MemberRetirementContent::OnHighRarityConfirm() { ConfirmSale(); }

// Asks about the number of members and their total. The price comes from the same service as the
// one on the button, so both agree for the same selection.
void MemberRetirementContent::ConfirmSale() {
  const std::vector<int> ids = characterListView->GetSelectUserCharacterIds(false);
  ConfirmPopup::Open(Format(GameString::SaleCharacterConfirmMessageFormat, ids.size(),
                            GetCharacterSalePriceService().Get(ids).SalePrice),
                     {this, &MemberRetirementContent::OnSaleConfirmYesButtonClick});
}

void MemberRetirementContent::OnSaleConfirmYesButtonClick() {
  const std::vector<int> ids = characterListView->GetSelectUserCharacterIds(false);
  // The selection is read again, and it may be gone: the grid rebuilds when the page reloads under the question.
  if (ids.empty()) return;
  const auto service = std::make_shared<SellCharacterService>();
  // Connected before Sell, so that the handler is in place whenever the reply arrives. The service
  // supports shared_from_this and therefore has to be owned by a shared_ptr, not created on the
  // stack.
  service->OnCompleteHandler.Add(this, &MemberRetirementContent::OnSellComplete);
  service->Sell(ids);
}

// Runs after the stores have changed. The payload already holds the remaining members and both
// money amounts, so nothing is fetched again here.
void MemberRetirementContent::OnSellComplete(std::shared_ptr<SellCharacterPayload> payload) {
  sellCharacterPayloadRenderer->Render(*payload);
  // Pages that list members rebuild when they come back.
  SubSceneManager::Instance()->SetReload<CharacterDetailScene>();
  SubSceneManager::Instance()->SetReload<OrganizationScene>();
  AlertPopup::Open(GameString::SellCharacterMessage);
}

}  // namespace Vantle
