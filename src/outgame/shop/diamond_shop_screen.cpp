/*
 * Builds the list of packs from the payment table and keeps the page blocked until their icons are
 * ready. Show, OnFront and Reload block input and end in PrepareForDisplay, which gets the packs,
 * fills hidden rows and starts a resource load; that load's callback shows the rows and gives
 * input back. Hide and Dispose give it back too, in case the load has not ended. The arguments
 * read in Show and OnFront decide whether the page behaves as one opened over a battle.
 */
#include "outgame/shop/diamond_shop_screen.h"

#include <algorithm>

#include "assets/screens/item_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/application/application_setting.h"
#include "core/texts/page_titles.h"
#include "core/texts/scouting.h"
#include "core/texts/shop.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/login_dto.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/infomation_popup.h"
#include "ui/widgets/cached_icons.h"

namespace Vantle {

VANTLE_COMPONENT(DiamondShopListViewItem)
VANTLE_COMPONENT(DiamondShopListView)
VANTLE_COMPONENT(DiamondShopScene)
VANTLE_COMPONENT(DiamondShopScreen)

std::shared_ptr<DiamondShopListPayload> GetDiamondShopListService::Get() const {
  SharedList<DiamondShopSaleItem> packs;
  for (const auto& row : MasterPaymentRepository().GetAll()) packs.push_back(DiamondShopSaleItemFactory().Create(*row));
  // The stable form is needed to keep the table's order inside each group: plain 1, limited 2,
  // plain 3, limited 4 comes out as 2, 4, 1, 3.
  std::stable_partition(packs.begin(), packs.end(), [](const auto& pack) { return pack->IsExistLimit; });
  return Share(DiamondShopListPayload{packs});
}

void DiamondShopListViewItem::Bind(Binder& bind) {
  ListViewItemBase::Bind(bind);
  BIND_FIELDS(Description, Price, AdditionalDescription, ItemIcon);
}

void DiamondShopListViewItem::SetParameter(const DiamondShopSaleItem& pack, const Ref<RectClip>& mask) {
  Id = pack.Id;
  Description->Text = pack.Description;
  Price->Text = Format(GameString::DiamondShopPriceFormat, pack.Price);
  // A pack without a limit goes through "{0}", which gives its text back unchanged, so both cases
  // share one call.
  AdditionalDescription->Text =
      Format(pack.IsExistLimit ? GameString::ShopExsistLimitItemDescriptionFormat : "{0}", pack.AdditionalDescription);
  ItemIcon->Show();
  ItemIcon->SetListMask(mask);
  ItemIcon->SetImage(pack.ItemId);
}

void DiamondShopListView::CreateChildren(const SharedList<DiamondShopSaleItem>& packs) {
  // This runs again at each display, so the old rows must go first or the packs would be listed
  // twice.
  Clear();
  for (const auto& pack : packs) {
    // The filter sits here and not in the service, so the payload handed to the resource load
    // still holds the packs that get no row.
    if (!pack->IsPurchasePossible) continue;
    const auto row = NewRow<DiamondShopListViewItem>();
    row->SetParameter(*pack, mask2D);
    AddChild(row);
  }
}

void DiamondShopScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(diamondShopListView);
  BIND_ACTIONS(OnClickSpecifiedCommercialTransactionsButton, OnClickShikinButton);
}

void DiamondShopScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderDiamondShop;
  diamondShopListView->Initialize();
  diamondShopListView->OnSelectHandler = {this, &DiamondShopScreen::OnPackSelect};
}

// Nothing is sold here: a tapped pack says so, rather than nothing at all.
void DiamondShopScreen::OnPackSelect(const ListViewBase::Item& /*pack*/) {
  SoundPlayManager::PlaySEClickEnter1Button();
  AlertPopup::Open(GameString::DiamondShopNotForSaleMessage);
}

void DiamondShopScreen::Show() {
  SetOperable(false);
  ScreenBase::Show();
  // Must be read before ShowFooter and the check below, since IsOverBattle looks at nothing but
  // these arguments.
  diamondShopArguments = GetArgments<DiamondShopArguments>();
  ShowFooter();
  ShowSubHeaer();
  if (IsOverBattle()) {
    // Over a battle the header is shown, but with its buttons turned off.
    CommonHeader::GetInstance()->SetEnabledButtonAll(false);
    CommonHeader::GetInstance()->Show();
  }
  PrepareForDisplay();
}

void DiamondShopScreen::OnFront() {
  SetOperable(false);
  ScreenBase::OnFront();
  // The arguments are read anew because they may differ from those of the last Show.
  diamondShopArguments = GetArgments<DiamondShopArguments>();
  PrepareForDisplay();
}

void DiamondShopScreen::Reload() {
  SetOperable(false);
  PrepareForDisplay();
}

void DiamondShopScreen::Hide() {
  diamondShopListView->HideContent();
  ScreenBase::Hide();
  // Frees the masks and the indicator when the page is left during a load; after a finished load
  // the flag is already true and this does nothing.
  SetOperable(true);
}

void DiamondShopScreen::OnBackward() { Hide(); }

void DiamondShopScreen::Dispose() {
  ScreenBase::Dispose();
  SetOperable(true);
}

void DiamondShopScreen::ShowFooter() {
  HomeFooter::Instance()->Open<DiamondShopScene>(IsOverBattle());
  if (IsOverBattle()) HomeFooter::Instance()->Show();
}

bool DiamondShopScreen::IsOverBattle() const { return diamondShopArguments.PrevSceneType == SceneNameOf<InGameScene>; }

void DiamondShopScreen::PrepareForDisplay() {
  const auto payload = GetDiamondShopListService().Get();
  // The rows stay hidden until their icons' bundles are loaded: a shown row asks for its icon at once, and one asked
  // for before its bundle is on the device is logged as failed.
  diamondShopListView->HideContent();
  diamondShopListView->CreateChildren(payload->SaleItems);
  // Ends the block that the caller began with SetOperable(false). The rows are shown before input
  // returns.
  const Handler<> display{this, [this] {
                            diamondShopListView->ShowContent();
                            SetOperable(true);
                          }};
  std::make_shared<DiamondShopSceneLoadResourceService>(payload, display)->Load();
}

// Only a change acts: the indicator is counted, and the masks may be another page's by the time this one is hidden.
void DiamondShopScreen::SetOperable(bool operable) {
  // The exchange stores the new value and yields the old one. A Show followed by a Reload during
  // the load gives false, false, true, true: the animation starts at the first false, stops at the
  // first true, and the other two calls return here.
  if (std::exchange(isOperable, operable) == operable) return;
  const auto masks = UIMaskManager::GetInstance();
  if (operable) {
    masks->UIFrontMask->Lock = false;
    masks->HideAll();
    LoadingAnimationManager::Instance()->StopLoadingAnimation();
  } else {
    masks->UIFrontMask->Lock = true;
    masks->UIFrontMask->ShowSemiBlack();
    LoadingAnimationManager::Instance()->PlayLoadingAnimation();
  }
}

void DiamondShopScreen::OnClickSpecifiedCommercialTransactionsButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().specificTradeUri);
}

void DiamondShopScreen::OnClickShikinButton() {
  SoundPlayManager::PlaySEClickEnter1Button();
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().fundSettlementLawUri);
}

}  // namespace Vantle
