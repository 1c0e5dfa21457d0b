/*
 * Writes the values that pages supply into the bound widgets, formatting them on the way. The
 * action-point countdown runs in a loop: SetActionPointRecoverRemainingTime stores the seconds,
 * OnUpdate sees that they are above 0 and calls UpdateActionPoint, which works them out anew from
 * the player and stores them again. The loop ends when the points are full, and needs a call from
 * outside to start again.
 */
#include "ui/header/common_header.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/texts/messages.h"
#include "core/texts/units.h"
#include "core/util/time_utility.h"
#include "domain/player/player.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "ui/banners/banner_window.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/feature_popups.h"
#include "ui/header/sub_header.h"
#include "ui/widgets/custom_text.h"
#include "ui/widgets/horizon_gauge.h"
#include "ui/widgets/image_button.h"

namespace Vantle {
namespace {

// A whole recovery period reads as 00:00, not as 03:00.
constexpr int FullRecoverySeconds = 180;
constexpr const char* HeaderGearState = "Idle";

}  // namespace

VANTLE_COMPONENT(CommonHeader)

void CommonHeader::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(level, experienceGauge, toNextLevel, money, chargePoint, actionPointRecoverRemainingTime, actionPoint,
              actionPointGauge, subHeader, bannerWindow, chargePointPurchaseButton, actionPointRecoveryButton,
              headerGear);
  BIND_ACTIONS(OnActionPointReveryButtonClick, OnDiamondShopButtonClick);
}

void CommonHeader::Initialize() { subHeader->Initialize(); }

void CommonHeader::Show() {
  // The gear is started here and stopped in Hide, so the two belong together.
  headerGear->Play(HeaderGearState);
  SetActive(true);
}

void CommonHeader::Hide() {
  headerGear->Stop();
  SetActive(false);
}

void CommonHeader::SetLevel(int value) { level->SetText(Format(GameString::LevelFormat, value)); }
void CommonHeader::SetNextLevel(int value) { toNextLevel->SetText(Format(GameString::UserProfileNextExpText, value)); }
void CommonHeader::SetExperienceGauge(float value, bool animation) { experienceGauge->SetValue(value, animation); }
void CommonHeader::SetMoney(int value) { money->SetText(std::to_string(value)); }
void CommonHeader::SetMoney(int from, int to) { money->SetValueCountUp(from, to); }
void CommonHeader::SetChargePoint(int value) { chargePoint->SetText(std::to_string(value)); }
void CommonHeader::SetChargePoint(int from, int to) { chargePoint->SetValueCountUp(from, to); }

void CommonHeader::SetActionPoint(int value, int max) {
  actionPoint->SetText(Format("{0}/{1}", value, max));
  // 30 of 120 fills the gauge to 0.25. A maximum of 0 gives an empty gauge instead of a division
  // by zero.
  actionPointGauge->SetValue(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0);
}

void CommonHeader::SetActionPointRecoverRemainingTime(int second) {
  // The true value is kept even where the text differs: 180 shows as 0 but still counts as
  // running, so OnUpdate goes on.
  remainingTime = second;
  actionPointRecoverRemainingTime->SetText(TimeUtility::SecondToString(second == FullRecoverySeconds ? 0 : second));
}

void CommonHeader::UpdateActionPoint() {
  const auto player = PlayerRepository::Player();
  if (!player) return;  // While a new login refills the stores.
  ActionPoint& points = player->ActionPoint;
  // Recovery is credited first, so that the time and the points shown below already include it.
  points.UpdateElapsedTimeRecovery();
  // Full points store 0, which stops the updates in OnUpdate.
  SetActionPointRecoverRemainingTime(points.IsMax() ? 0 : points.RecoveryNextRemainingTime());
  SetActionPoint(points.Value, points.Max);
}

void CommonHeader::OnUpdate() {
  // Nothing is subtracted here: the time left comes from the player's points, so a slow frame
  // cannot make it drift.
  if (remainingTime > 0) UpdateActionPoint();
}

void CommonHeader::SetEnabledButtonAll(bool enabled) {
  chargePointPurchaseButton->SetDisabled(!enabled);
  actionPointRecoveryButton->SetDisabled(!enabled);
}

void CommonHeader::ShowSubHeader(const std::string& title) {
  subHeader->SetTitle(title);
  subHeader->Show();
  headerGear->Play(HeaderGearState);
  // HideSubHeader does not undo this. A page that wants the banners back calls ShowBannerWindow
  // itself.
  HideBannerWindow();
}

void CommonHeader::HideSubHeader() { subHeader->Hide(); }

void CommonHeader::ShowBannerWindow() {
  bannerWindow->Show();
  headerGear->Play(HeaderGearState);
}

void CommonHeader::HideBannerWindow() { bannerWindow->Hide(); }

void CommonHeader::OnActionPointReveryButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  FeaturePopups::Get().OpenActionPointRecovery();
}

void CommonHeader::OnDiamondShopButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  HomeFooter::Instance()->ChangeScene<DiamondShopScene>();
}

}  // namespace Vantle
