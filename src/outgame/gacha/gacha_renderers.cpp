/*
 * Turns four kinds of payload into what the scout page displays. ShowOffer is the shared step: it
 * fills the draw buttons and the balance beside them. The list and group renderers also go through
 * ShowGroup, which makes gachaView select a page and then reads the title from that selection. A
 * draw result takes another path: a shortage ends in a popup, while a success updates the header,
 * hides the content, plays the effect and reveals the result in OnEffectComplete.
 */
#include "outgame/gacha/gacha_renderers.h"

#include "assets/sound/sound_play_manager.h"
#include "core/constants/game_constant.h"
#include "core/texts/messages.h"
#include "core/texts/scouting.h"
#include "engine/layout/binder.h"
#include "outgame/gacha/gacha_contents.h"
#include "outgame/gacha/gacha_effect.h"
#include "outgame/gacha/gacha_screen.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/gacha/pick_up_member.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/diamond_popups.h"
#include "ui/widgets/tap_effect.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

VANTLE_COMPONENT(SelectGachaPagePayloadRenderer)
VANTLE_COMPONENT(SelectGachaPageGroupPayloadRenderer)
VANTLE_COMPONENT(GachaListPayloadRenderer)
VANTLE_COMPONENT(GachaResultPayloadRenderer)

void GachaOfferRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(gachaButtonSet, gachaUseItemCountFrame);
}

void GachaOfferRenderer::ShowOffer(const std::shared_ptr<GachaButtonPayload>& buttons, int useItemId,
                                   int useItemCount) const {
  gachaButtonSet->Set(Deref(buttons));
  gachaUseItemCountFrame->SetUseItem(useItemId);
  gachaUseItemCountFrame->SetCount(useItemCount, useItemId);
}

void SelectGachaPagePayloadRenderer::Render(const SelectGachaPagePayload& payload) const {
  ShowOffer(payload.GachaButtonPayload, payload.GachaPageInformation->UseItemId, payload.UseItemCount);
}

void GachaGroupRenderer::Bind(Binder& bind) {
  // The parent's Bind has to run too, because ShowOffer uses the two peers bound there.
  GachaOfferRenderer::Bind(bind);
  BIND_FIELDS(characterListButton, groupSwitchLabel);
  BIND_PEERS(gachaView, gachaTitle);
}

void GachaGroupRenderer::ShowGroup(GachaPageGroupType group) {
  // This comes first, since the title code below asks gachaView for the selected item, and
  // ChangeGroup is what selects the group's first page.
  gachaView->ChangeGroup(group);
  characterListButton->SetActive(group != GachaPageGroupType::Friend);
  // The switch names the group that it leads to, not the one on the screen.
  groupSwitchLabel->Text =
      group == GachaPageGroupType::Friend ? GameString::SwitchToPremiumScout : GameString::SwitchToFriendScout;
  OnTitleImageLoadComplete();
  // In case the title is still on its way.
  gachaView->SelectItem()->OnTitleImageLoadCompleteHandler = {this, &GachaGroupRenderer::OnTitleImageLoadComplete};
}

// Reads the item selected at the time of the call, not the one whose load finished. A late load
// for a page that has been left therefore puts up the current page's title.
void GachaGroupRenderer::OnTitleImageLoadComplete() const {
  gachaTitle->SetCurrentTitleImage(gachaView->SelectItem()->TitleTexture());
}

void SelectGachaPageGroupPayloadRenderer::Render(const GachaPageGroupPayload& payload) {
  ShowGroup(payload.PageGroupType);
  ShowOffer(payload.GachaButtonPayload, payload.UseItemId, payload.UseItemCount);
}

void GachaListPayloadRenderer::Bind(Binder& bind) {
  GachaGroupRenderer::Bind(bind);
  BIND_PEERS(groupChangeButton);
}

void GachaListPayloadRenderer::Render(const GachaListPayload& payload) {
  const GachaPageInformation& first = Deref(payload.InitialGachaPageInformation);
  ShowOffer(payload.GachaButtonPayload, first.UseItemId, payload.UseItemCount);
  // The items must exist before ShowGroup, because ChangeGroup looks the group up in the table
  // that CreateChilden fills.
  gachaView->CreateChilden(payload.GachaPageInformations);
  ShowGroup(first.PageGroupType);
  // ShowGroup has just attached the load handler to this item, so its completion reaches the
  // title. The visible page is requested ahead of the rest, which LoadAllTitle covers.
  gachaView->SelectItem()->LoadTitleImage();
  // Unchecked stands for the premium group, which is the group GetGachaListService opens on.
  groupChangeButton->Check(first.PageGroupType != GachaPageGroupType::Premium);
  gachaView->LoadAllTitle();
}

void GachaResultPayloadRenderer::Bind(Binder& bind) {
  GachaOfferRenderer::Bind(bind);
  BIND_FIELDS(content);
  BIND_PEERS(gachaScreen, gachaEffect, gachaResultCharacterListView, portalContent, resultContent, pickUpMember);
}

void GachaResultPayloadRenderer::Render(const GachaResultPayload& payload) {
  // A shortage payload carries no Members, so it has to leave before Members.value() below, which
  // would throw on an empty optional.
  if (payload.Status == GachaResultStatus::LackMoney) return ShowShortage(payload.UseItemId);
  SoundPlayManager::PlayBGMGachaAnimationPlaying();
  // For a successful draw UseItemCount is the balance after payment, not the price, so it is set
  // in the header as it stands.
  if (payload.UseItemId == GameConstant::ITEM_ID_GAME_MONEY)
    CommonHeader::GetInstance()->SetMoney(payload.UseItemCount);
  if (payload.UseItemId == GameConstant::ITEM_ID_CHARGE_MONEY)
    CommonHeader::GetInstance()->SetChargePoint(payload.UseItemCount);
  ShowOffer(payload.GachaButtonPayload, payload.UseItemId, payload.UseItemCount);
  resultContent->SetButton(*payload.GachaButtonPayload);
  gachaResultCharacterListView->CreateChildren(payload.Members.value());

  content->SetActive(false);
  // Attached before Play, so that the end of the effect finds its listener. Until then the content
  // stays hidden and touch stays off.
  gachaEffect->OnCompleteHandler.Add(this, &GachaResultPayloadRenderer::OnEffectComplete);
  gachaEffect->Play(payload);
  gachaScreen->SetResultToPotalFunction();
}

// Touch and the member's tween come back whichever item was short, because OnConfirmYesButtonClick
// stopped both before it asked for the draw.
void GachaResultPayloadRenderer::ShowShortage(int itemId) const {
  if (itemId == GameConstant::ITEM_ID_CHARGE_MONEY) LackChargePointPopup::Open(GameString::LackChargeMoneyMessage);
  if (itemId == GameConstant::ITEM_ID_GACHA_POINT) AlertPopup::Open(GameString::LackGachaPoint);
  TapEffect::Instance()->DoTouch(true);
  pickUpMember->TweenPlay();
}

// Touch has been off since the draw was confirmed, and this is where a successful draw turns it on
// again.
void GachaResultPayloadRenderer::OnEffectComplete() const {
  content->SetActive(true);
  portalContent->Hide();
  resultContent->Show();
  TapEffect::Instance()->DoTouch(true);
}

}  // namespace Vantle
