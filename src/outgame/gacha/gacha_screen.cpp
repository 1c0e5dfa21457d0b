/*
 * Runs the scout page from entry to draw result as a chain of callbacks. Show fetches the
 * schedule, loads the pickup resources and lets Display uncover the page. A press on a draw button
 * passes through a confirmation, ExecuteGachaService and a resource load before
 * gachaResultPayloadRenderer shows the outcome. The pressed gacha, the count and the result wait
 * in fields between those steps, so each step relies on the one before it having run. A successful
 * draw also installs the return function that leads back to the portal.
 */
#include "outgame/gacha/gacha_screen.h"

#include "assets/resources/icon_cache_manager.h"
#include "assets/screens/gacha_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/page_titles.h"
#include "core/texts/scouting.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "outgame/gacha/gacha_contents.h"
#include "outgame/gacha/gacha_renderers.h"
#include "outgame/gacha/gacha_services.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/gacha/pick_up_member.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/popups/feature_confirm_popups.h"
#include "ui/popups/infomation_popup.h"
#include "ui/popups/unlock_popup.h"
#include "ui/widgets/tap_effect.h"

namespace Vantle {
namespace {

constexpr float ScoutUnlockNoticeDelay = 0.5f;
// The one lock status that makes FunctionLockCheck open the popup.
constexpr int ScoutUnlockUnannounced = 1;

}  // namespace

VANTLE_COMPONENT(GachaScene)
VANTLE_COMPONENT(GachaScreen)

void GachaScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_PEERS(gachaView, portalContent, gachaButtonSet, resultContent, gachaListPayloadRenderer,
             gachaResultPayloadRenderer, pickUpMember);
  BIND_ACTIONS(OnLeftArrowButtonClick, OnRightArrowButtonClick, OnMenberListButtonClick, OnDiamondShopButtonClick);
}

void GachaScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderTitleGacha;
  gachaButtonSet->OnClickGachaButtonHandler.Add(this, &GachaScreen::OnGachaButtonClick);
  // The result page's buttons feed the same method as the portal's, so drawing again goes through
  // the same confirmation and count.
  resultContent->OnClickGachaButtonHandler.Add(this, &GachaScreen::OnGachaButtonClick);
  portalContent->Initialize();
  resultContent->Initialize();
  gachaView->OnChangeGachaPageHandler.Add(this, &GachaScreen::OnChangeGachaPageComplete);
}

void GachaScreen::Show() {
  ScreenBase::Show();
  CommonHeader::GetInstance()->HideBannerWindow();
  portalContent->Show();
  resultContent->Hide();
  // The last visit may have ended on a result, or in a refused draw.
  ClearReturnFunction();
  TapEffect::Instance()->DoTouch(true);
  Prepare();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Scout);
}

void GachaScreen::Prepare() {
  content->SetLocalPosition({0, 0});
  // Hidden until Display, so that an earlier visit's pages don't show while the schedule is
  // fetched.
  content->SetActive(false);
  const auto service = std::make_shared<GetGachaListService>();
  service->OnCompleteHandler = {this, &GachaScreen::OnGetGachaListComplete};
  service->Get();
}

void GachaScreen::OnGetGachaListComplete(const GachaListPayload& payload) {
  const auto service = std::make_shared<GachaSceneLoadResourceService>();
  service->OnCompleteHander = {this, &GachaScreen::Display};
  // GetGachaListService has stored the new pickup rows before it calls back, so GetAll already
  // answers the new schedule.
  service->Load(GachaPagePickupInformationRepository().GetAll());
  gachaListPayloadRenderer->Render(payload);
}

// Runs when the scene's resources are loaded. It starts on the premiumScout figure because the
// list opens on the first premium page.
void GachaScreen::Display() {
  pickUpMember->Show(PickUpMember::State::premiumScout);
  content->SetActive(true);
  ShowFooter();
  ShowSubHeaer();
  UIMaskManager::GetInstance()->HideAll();
  UIMaskManager::GetInstance()->UIFadeMask->FadeOutWhite({}, UIMaskManager::FADE_OUT_ITME_GACH);
  DelayReal(ScoutUnlockNoticeDelay, [this] { FunctionLockCheck(); });
}

// Opens the popup only for a stored lock whose status is 1. A missing lock or another status ends
// here quietly. Closing the loop, OnCompleteUnlock saves the id that the popup hands back.
void GachaScreen::FunctionLockCheck() {
  const auto lock = FunctionLockInformationRepository().Find(FunctionIdConstant::FUNCTION_ID_SCOUT);
  if (!lock || lock->Status != ScoutUnlockUnannounced) return;
  UnlockPopup::Open(lock, GameString::UnLockGacha, lock->Id, {this, &GachaScreen::OnCompleteUnlock});
}

void GachaScreen::OnCompleteUnlock(int id) { std::make_shared<SaveFunctionUnlockService>()->Save(id); }

void GachaScreen::OnFront() {
  pickUpMember->TweenPlay();
  ScreenBase::OnFront();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Scout);
}

void GachaScreen::ShowFooter() { HomeFooter::Instance()->Open<GachaScene>(); }

void GachaScreen::OnLeftArrowButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  gachaView->ChangePrev();
}

void GachaScreen::OnRightArrowButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  gachaView->ChangeNext();
}

// Called after gachaView has switched its selected item, so the portal renders the page that has
// arrived.
void GachaScreen::OnChangeGachaPageComplete() { portalContent->RenderSelectedPage(); }

void GachaScreen::OnMenberListButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  InfomationPopup::GetInstance()->Open(gachaView->SelectItem()->Information->ListUrl);
}

void GachaScreen::OnDiamondShopButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  CommonHeader::GetInstance()->OnDiamondShopButtonClick();
}

// Fixes what will be drawn and how often; nothing is paid before the confirmation. Only friend
// points and charge money go on to the popup. Friend points draw as many times as
// GetFriendGachaAmountService allows, charge money once.
void GachaScreen::OnGachaButtonClick(const std::shared_ptr<GachaInformation>& gacha) {
  SoundPlayManager::PlaySEClickEnter1Button();
  executeGachaInformation = gacha;
  const bool forFriendPoints = Deref(gacha).UseItemId == GameConstant::ITEM_ID_GACHA_POINT;
  if (!forFriendPoints && gacha->UseItemId != GameConstant::ITEM_ID_CHARGE_MONEY) return;
  gachaCount = forFriendPoints ? GetFriendGachaAmountService().Get(gacha->GachaId) : 1;
  const char* question =
      forFriendPoints ? GameString::FriendPointGachaConfirmMessageFormat : GameString::PremiumGachaConfirmMessageFormat;
  // Quotes the full price, the same product that ExecuteGachaService::Pay subtracts: an Amount of
  // 200 drawn 7 times asks for 1400.
  GachaConfirmationPopup::Open(Format(question, gacha->Amount * gachaCount),
                               {this, &GachaScreen::OnConfirmYesButtonClick});
}

void GachaScreen::OnConfirmYesButtonClick() {
  // First, because a shortage is answered inside the call, and turns both on again.
  TapEffect::Instance()->DoTouch(false);
  pickUpMember->TweenPause();
  const auto service = std::make_shared<ExecuteGachaService>();
  service->OnCompleteHandler = {this, &GachaScreen::OnGachaComplete};
  // Uses the gacha and count kept by OnGachaButtonClick, so what is drawn is what the popup
  // quoted.
  service->Ececute(executeGachaInformation->GachaId, gachaCount);
}

// Receives successes and shortages alike. The payload is kept in a field because
// OnLoadAssetBundle, which needs it after the load, is called without arguments.
void GachaScreen::OnGachaComplete(const std::shared_ptr<GachaResultPayload>& payload) {
  gachaResultPayload = payload;
  LoadAssetBundle();
}

void GachaScreen::LoadAssetBundle() {
  const auto service = std::make_shared<GachaLoadResourceService>();
  service->gachaResultPayload = gachaResultPayload;
  service->OnCompleteHander = {this, &GachaScreen::OnLoadAssetBundle};
  service->Load();
}

void GachaScreen::OnLoadAssetBundle() {
  // Reserves the icons before Render creates the list of drawn members.
  ReserveLoadCharacterIcon();
  gachaResultPayloadRenderer->Render(*gachaResultPayload);
}

void GachaScreen::ReserveLoadCharacterIcon() const {
  // A shortage arrives here too, and has no members.
  if (!gachaResultPayload->Members) return;
  for (const auto& drawn : *gachaResultPayload->Members) {
    IconCacheManager::GetInstance()->AddReserve(IconCacheManager::Type::Character,
                                                drawn->MemberInformation->CharacterId, true);
  }
}

void GachaScreen::SetResultToPotalFunction() {
  // Clearing first keeps a second draw made from the result page from stacking another return
  // function on the first.
  ClearReturnFunction();
  AddReturnFunction({this, &GachaScreen::ReturnResultToPotal});
}

// Undoes what a successful draw changed: the result gives way to the portal, the tween paused at
// the confirmation resumes, and PlayBGM follows the music that the result renderer started for the
// animation.
void GachaScreen::ReturnResultToPotal() {
  portalContent->Show();
  resultContent->Hide();
  pickUpMember->TweenPlay();
  SoundPlayManager::PlayBGM();
}

}  // namespace Vantle
