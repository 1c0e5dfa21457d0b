/*
 * Brings up the shop page and the team portal, and turns their buttons into popups, a data request
 * or a change of page. Both pages are shown anew when their scene comes to the front, so Show has
 * to be repeatable: it sets the header and footer again, and on the portal also the locks and the
 * tutorial guidance. Portal buttons end in ChangeTo, with any arguments for the next page set just
 * before it. While one of two tutorials is current, the portal steers the player to a single
 * button, whose handler closes the guidance before leaving.
 */
#include "outgame/home/portal_screens.h"

#include "assets/sound/sound_play_manager.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/texts/page_titles.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "services/shop/sale_item_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/diamond_popups.h"
#include "ui/popups/limit_popups.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

VANTLE_COMPONENT(ShopScene)
VANTLE_COMPONENT(ShopScreen)
VANTLE_COMPONENT(TeamPortalScene)
VANTLE_COMPONENT(TeamPortalScreen)

void PortalSceneBase::OnFront() {
  // Not StandardSubScene's: Show brings the title and the footer itself.
  SubSceneBase::OnFront();  // NOLINT(bugprone-parent-virtual-call)
  screen->Show();           // Brings back the title and the footer too.
  // ShopScreen::Show sets no background of its own, so without this line the shop could come back
  // with that of the page just left.
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Home);
}

void ShopScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_ACTIONS(OnDismondShopButtonClick, OnMemberExtensionButtonClick, OnEquipmentExtensionButtonClick,
               OnActionPointReveryButtonClick, OnDiamondBreakdownButtonClick);
}

void ShopScreen::Initialize() { HeaderTitle = GameString::SubHeaderShop; }

void ShopScreen::Show() {
  ScreenBase::Show();
  ShowSubHeaer();
  ShowFooter();
}

void ShopScreen::ShowFooter() { HomeFooter::Instance()->Open<ShopScene>(); }

void ShopScreen::OnDismondShopButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  OpenDiamondShopFromShop();
}

void ShopScreen::OnMemberExtensionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The sale item is looked up by its shop id on each press, so the popup gets what the service
  // holds at that moment.
  MemberLimitExpandPopup::Open(GetSaleItemService().Get(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND),
                               MemberLimitExpandPopup::Mode::Nomal);
}

void ShopScreen::OnEquipmentExtensionButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  EquipmentLimitExpandPopup::Open(GetSaleItemService().Get(GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND),
                                  EquipmentLimitExpandPopup::Mode::Nomal);
}

void ShopScreen::OnActionPointReveryButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  ActionPointRecoveryPopup::Open(ActionPointRecoveryPopup::Mode::Nomal);
}

// Opens nothing itself: it asks for the amounts, and OnComplete opens the popup once they are
// there. The handler is set before Get, so that the answer has somewhere to go.
void ShopScreen::OnDiamondBreakdownButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto service = std::make_shared<GetMoneyInformationService>();
  service->OnCompleteHandler = {this, &ShopScreen::OnComplete};
  service->Get();
}

void ShopScreen::OnComplete(int virtualMoney, int point) { DiamondBreakdownPupup::Open(virtualMoney, point); }

void TeamPortalScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  // The key and level of each lock mark are bound straight into training and awaking, which
  // FunctionLockCheck later applies to the two buttons.
  BIND_FIELDS(trainingButton, awakingButton, training.lockKey, training.releaseLevel, awaking.lockKey,
              awaking.releaseLevel, ui, uiTutorial, organizationButton, EquipmentCreateButton);
  BIND_ACTIONS(OnOrganizationButtonClick, OnMemberButtonClick, OnTrainingButtonClick, OnAwakingButtonClick,
               OnRetirementButtonClick, OnEquipmentButtonClick, OnEquipmentCreateButtonClick,
               OnCharacteristicListButtonClick);
}

void TeamPortalScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTeamPortal;
  Hide();
}

// The order matters: the locks are applied before Display activates the content, and the guidance
// comes last, when the page and footer are already set up.
void TeamPortalScreen::Show() {
  content->SetLocalPosition({0, 0, 0});
  ScreenBase::Show();
  FunctionLockCheck();
  Display();
  ShowSubHeaer();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Home);
  ShowFooter();
  GuideTutorial();
}

void TeamPortalScreen::ShowFooter() { HomeFooter::Instance()->Open<TeamPortalScene>(); }

// Runs on every Show, so a function that opened while the player was elsewhere is reflected on
// return.
void TeamPortalScreen::FunctionLockCheck() {
  training.Apply(FunctionIdConstant::FUNCTION_ID_MEMBER_MIX, *trainingButton);
  awaking.Apply(FunctionIdConstant::FUNCTION_ID_MEMBER_AWAKE, *awakingButton);
}

// Equipment creation is tested first and wins if both tutorials should count as current. The empty
// result means no guidance, and both callers rely on it.
Ref<ImageButton> TeamPortalScreen::GuidedButton() const {
  const auto tutorial = TutorialManager::GetInstance();
  if (tutorial->IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_CREATE_EQUIPMENT)) return EquipmentCreateButton;
  if (tutorial->IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY)) return organizationButton;
  return nullptr;
}

void TeamPortalScreen::GuideTutorial() {
  const auto guided = GuidedButton();
  // Both switches are set on every call, not only under guidance. With the party tutorial current,
  // ui stops catching presses and uiTutorial appears; on the first Show after it has ended, the
  // same two lines restore the ordinary page.
  ui->BlocksRaycasts = !guided;
  uiTutorial->SetActive(static_cast<bool>(guided));
  if (!guided) return;
  TutorialManager::GetInstance()->RunSceneStart(SceneNameOf<TeamPortalScene>);
  // EndGuidance switches the button off, so it has to be switched on again for the next guided
  // visit.
  guided->SetActive(true);
}

void TeamPortalScreen::EndGuidance(const Ref<ImageButton>& pressed) {
  // Asks again which button is guided at the moment of the press. Without a tutorial the answer is
  // empty and differs from the pressed button, so an ordinary press changes nothing here.
  if (GuidedButton() != pressed) return;
  TutorialManager::DismissGuidance();
  pressed->SetActive(false);
}

// The guidance ends first: a page that is already loaded starts its own inside the change.
void TeamPortalScreen::OnOrganizationButtonClick() {
  EndGuidance(organizationButton);
  ChangeTo(SceneNameOf<OrganizationScene>);
}

void TeamPortalScreen::OnEquipmentCreateButtonClick() {
  EndGuidance(EquipmentCreateButton);
  ChangeToEquipment(EquipmentListTabIndex::Create);
}

void TeamPortalScreen::ChangeToMembers(MemberTabIndex tab) {
  // Arguments go in before the change, so that they are in place when the next page looks for
  // them.
  ScreenManager::Instance()->SetArgments(MemberScreenArguments(tab, 0));
  ChangeTo(SceneNameOf<MemberScene>);
}

void TeamPortalScreen::ChangeToEquipment(EquipmentListTabIndex tab) {
  ScreenManager::Instance()->SetArgments(EquipmentListScreenArguments(tab, false));
  ChangeTo(SceneNameOf<EquipmentListScene>);
}

void TeamPortalScreen::ChangeTo(SceneType scene) {
  // Every portal button passes through here, so handlers must not play the sound themselves or it
  // would be heard twice.
  SoundPlayManager::PlaySEClickEnter1Button();
  SubSceneManager::Instance()->Change(scene);
}

}  // namespace Vantle
