#include "outgame/gacha/gacha_buttons.h"

#include "core/constants/game_constant.h"
#include "core/texts/scouting.h"
#include "domain/item/item_information.h"
#include "engine/layout/binder.h"
#include "outgame/gacha/gacha_services.h"

namespace Vantle {
namespace {

constexpr int FriendStylePageId = 1;

}  // namespace

VANTLE_COMPONENT(GachaButton)
VANTLE_COMPONENT(GachaButtonSet)
VANTLE_COMPONENT(GachaUseItemCountFrame)

void GachaButton::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  BIND_FIELDS(nomalGachaImageSet.onceLimitedGacha, nomalGachaImageSet.onceGacha, nomalGachaImageSet.elevenGacha);
  BIND_FIELDS(premiumGachaImageSet.onceLimitedGacha, premiumGachaImageSet.onceGacha, premiumGachaImageSet.elevenGacha);
  BIND_FIELDS(labelOnceDay, diamondIcon, FPIcon, title, amount);
}

void GachaButton::SetParameter(const std::shared_ptr<GachaPayload>& payload) {
  if (!payload) return;
  GachaInformation = payload->GachaInformation;
  const auto& gacha = Deref(GachaInformation);
  const bool isFriend = gacha.PageId == FriendStylePageId;
  const GachaButtonImageSet& faces = isFriend ? nomalGachaImageSet : premiumGachaImageSet;
  labelOnceDay->SetActive(gacha.CategoryId == GameConstant::GACHA_CATEGORY_ID_DAILY);
  FPIcon->SetActive(isFriend);
  diamondIcon->SetActive(!isFriend);
  TintLabels(Color::White);
  SetDisabled(!payload->Executable);

  int price = gacha.Amount;
  switch (gacha.PageButtonId) {
    case GameConstant::GACHA_PAGE_BUTTON_ID_LEFT:
      ShowOffer(faces.onceLimitedGacha, GameString::ScoutOne, price);
      if (!isFriend) break;
      // This one stays on without the points: the draw then says what is lacking.
      if (Disabled()) SetDisabled();
      return;
    case GameConstant::GACHA_PAGE_BUTTON_ID_CENTER: ShowOffer(faces.onceGacha, GameString::ScoutOne, price); break;
    case GameConstant::GACHA_PAGE_BUTTON_ID_RIGHT:
      if (isFriend) price *= std::max(2, GetFriendGachaAmountService().Get(gacha.GachaId));
      ShowOffer(faces.elevenGacha, isFriend ? GameString::ScoutFriendTen : GameString::ScoutTen, price);
      break;
    default: return;
  }
  if (GetItemCountService().Get(gacha.UseItemId) < price) SetDisabled();
}

// A slot that the page leaves empty hides its button instead of leaving it as it was: left alone, the result's button
// would still offer the scout of the page drawn before, and a tap would draw from a page other than the one shown.
void GachaButton::Offer(const std::shared_ptr<GachaPayload>& payload) {
  SetActive(payload != nullptr);
  SetParameter(payload);
}

void GachaButton::ShowOffer(const SpritePtr& face, const char* name, int price) {
  SetImage(face);
  title->Text = name;
  amount->Text = std::to_string(price);
}

void GachaButton::SetDisabled() {
  SetDisabled(true);
  TintLabels(Color::Gray);
}

void GachaButton::TintLabels(Color color) { title->Color = amount->Color = FPIcon->Color = diamondIcon->Color = color; }

void GachaButtonSet::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(leftGachaButton, centerGachaButton, rightGachaButton);
  BIND_ACTIONS(OnLeftGachaButtonClick, OnCenterGachaButtonClick, OnRightGachaButtonClick);
}

void GachaButtonSet::Set(const GachaButtonPayload& buttons) {
  leftGachaButton->Offer(buttons.LeftButtonGacha);
  centerGachaButton->Offer(buttons.CenterButtonGacha);
  rightGachaButton->Offer(buttons.RightButtonGacha);
}

void GachaUseItemCountFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(count, chargePointIcon, FPIcon, chargeButton);
}

void GachaUseItemCountFrame::SetUseItem(int itemId) {
  FPIcon->SetActive(itemId == GameConstant::ITEM_ID_GACHA_POINT);
  chargePointIcon->SetActive(itemId == GameConstant::ITEM_ID_CHARGE_MONEY);
  chargeButton->SetActive(itemId == GameConstant::ITEM_ID_CHARGE_MONEY);
}

void GachaUseItemCountFrame::SetCount(int value, int itemId) {
  // Friend points have no shop button, and take its room.
  count->GetNode()->SetLocalPosition({itemId == GameConstant::ITEM_ID_GACHA_POINT ? 45.6f : -15.6f, 2.4f});
  count->Text = std::to_string(value);
}

}  // namespace Vantle
