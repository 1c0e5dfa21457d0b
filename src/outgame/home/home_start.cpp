/*
 * Collects what the home page needs from the repositories, hands it to the caller as one payload
 * and draws that payload into the header and the footer. Start works synchronously: it builds the
 * payload and calls OnComplete itself. The friend point message stands apart from this and is
 * governed by a flag on the player.
 */
#include "outgame/home/home_start.h"

#include "base/require.h"
#include "domain/player/home_start_payload.h"
#include "domain/player/player.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/reward/mandate_information.h"
#include "engine/layout/binder.h"
#include "ui/footer/footer_buttons.h"
#include "ui/footer/home_footer.h"
#include "ui/header/common_header.h"
#include "ui/popups/home_notice_popups.h"

namespace Vantle {

VANTLE_COMPONENT(HomeStartPayloadRenderer)

void HomeStartService::Start() {
  const bool hasNewMandates = !MandateInformationRepository().FindByStatus(MandateStatus::New).empty();
  // One waiting bonus of either kind is enough: counts of 0 and 2 give true, and HomeScene::Render
  // then goes to the bonus page first.
  const bool hasLoginBonus =
      LoginBonusInformationRepository().Count() > 0 || DailyLoginBonusInformationRepository().Count() > 0;
  Payload = std::make_shared<HomeStartPayload>(PlayerRepository::Player(), hasLoginBonus, hasNewMandates);
  Complete();
}

void HomeStartPayloadRenderer::Render(const HomeStartPayload& payload) {
  const Player& player = Deref(payload.Player, "the player");
  const auto header = CommonHeader::GetInstance();
  header->SetExperienceGauge(player.ExperiencePoint.Percentage(), false);
  header->SetNextLevel(player.ExperiencePoint.Difference());
  header->SetLevel(player.Level);
  header->SetMoney(player.Money);
  header->SetActionPoint(player.ActionPoint.Value, player.ActionPoint.Max);
  header->SetActionPointRecoverRemainingTime(player.ActionPoint.RecoveryNextRemainingTime());
  header->SetChargePoint(player.ChargePoint);
  // The one value here that goes to the footer; the rest is read from the player and goes to the
  // header.
  HomeFooter::Instance()->GetMenuButton<FooterMandateButton>()->SetNewIcon(payload.ManateNewArrivals);
}

void FriendPointMessageService::Confirmation() const {
  Player& player = PlayerRepository::LoggedInPlayer();
  // Makes the call harmless to repeat: the home page calls this at every Display, and the popup
  // opens only while the flag is set.
  if (!player.FriendPointMessageFlag) return;
  FriendPointMessagePopup::Open(player.SupportCount, player.GivingGachaPoint, player.GachaPoint);
  // Cleared after opening, so the next Display returns at the check above.
  player.SetFriendPointMessageFlag(false);
}

}  // namespace Vantle
