/*
 * Draws the mandate page from its payloads. The three list renderers share RenderLists, which sets
 * the heading and refills both lists; the renderer of the full listing adds the balloon and the
 * badges. After a reward is collected, the lists are not refilled: the last renderer works through
 * its peer to change the one list and badge concerned, and writes the new count and message back
 * into the listing's payload, so that payload and screen agree.
 */
#include "outgame/mandate/mandate_renderers.h"

#include "base/format.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/mandate/mandate_list_view.h"
#include "outgame/mandate/mandate_reward_receive_popup.h"
#include "services/reward/mandate_services.h"
#include "ui/footer/footer_buttons.h"
#include "ui/footer/home_footer.h"
#include "ui/header/common_header.h"

namespace Vantle {

VANTLE_COMPONENT(MandateListPayloadRenderer)
VANTLE_COMPONENT(ChallengingMandateListPayloadRenderer)
VANTLE_COMPONENT(AchievedMandateListPayloadRenderer)
VANTLE_COMPONENT(ReceiveMandateRewardResultPayloadRenderer)

void MandateListRendererBase::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(labelChallenging, labelAchieved, regularListView, dailyListView);
}

// Any category other than Regular goes to the daily list; SetBadge divides them in the same way.
Ref<MandateListView> MandateListRendererBase::ListViewOf(MandateCategory category) const {
  return category == MandateCategory::Regular ? regularListView : dailyListView;
}

void MandateListRendererBase::RenderLists(bool achieved, const SharedList<MandateInformation>& regular,
                                          const SharedList<MandateInformation>& daily) {
  labelChallenging->SetActive(!achieved);
  labelAchieved->SetActive(achieved);
  regularListView->Render(regular);
  dailyListView->Render(daily);
}

void MandateListPayloadRenderer::Bind(Binder& bind) {
  MandateListRendererBase::Bind(bind);
  // Some of these names differ only in the case of the first letter: RegularBatch and
  // DailyWorkBacth are the nodes to show or hide, regularBacth and dailyWorkBacth the labels with
  // the number.
  BIND_FIELDS(balloonMessage, RegularBatch, regularBacth, DailyWorkBacth, dailyWorkBacth);
}

void MandateListPayloadRenderer::Render(const MandateListPayload& payload) {
  RenderLists(false, payload.RegularMandate, payload.DailyWorkMandate);
  SetBalloon(payload.BalloonMessage);
  // Drawing the full listing also turns off the footer button's new mark; the other two listings
  // leave it as it is.
  if (const auto button = HomeFooter::Instance()->GetMenuButton<FooterMandateButton>()) button->SetNewIcon(false);
  SetBadge(MandateCategory::Regular, payload.RegularAchievementCount);
  SetBadge(MandateCategory::DailyWork, payload.DailyWorkAchievementCount);
}

void MandateListPayloadRenderer::SetBadge(MandateCategory category, int count) {
  const bool regular = category == MandateCategory::Regular;
  (regular ? regularBacth : dailyWorkBacth)->Text = ToText(count);
  (regular ? RegularBatch : DailyWorkBacth)->SetActive(count > 0);
}

void MandateListPayloadRenderer::SetBalloon(const std::string& message) { balloonMessage->Text = message; }

void ChallengingMandateListPayloadRenderer::Render(const ChallengingMandateListPayload& payload) {
  RenderLists(false, payload.RegularMandate, payload.DailyWorkMandate);
}

void AchievedMandateListPayloadRenderer::Render(const AchievedMandateListPayload& payload) {
  RenderLists(true, payload.RegularMandate, payload.DailyWorkMandate);
}

void ReceiveMandateRewardResultPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_PEERS(mandateListPayloadRenderer);
}

// Changes listPayload in place, so the caller should pass the payload that the page was drawn
// from, not a copy.
void ReceiveMandateRewardResultPayloadRenderer::Render(const ReceiveMandateRewardResultPayload& result,
                                                       MandateListPayload& listPayload) {
  const auto header = CommonHeader::GetInstance();
  header->SetMoney(result.Player->Money);
  header->SetChargePoint(result.Player->ChargePoint);
  const MandateInformation& mandate = *NotNull(result.MandateInformation, "the collected mandate");
  MandateRewardReceivePopup::Open(mandate, MandateRewardReceivePopup::Received);

  const Ref<MandateListView> list = mandateListPayloadRenderer->ListViewOf(mandate.Category);
  // Relies on the row remembered by the list when it was tapped. It goes first, then the
  // follow-up, if there is one, is put at the top.
  list->RemoveReceivedItem();
  if (result.NextMandate) list->Insert(result.NextMandate, 0);

  // A follow-up that is already achieved waits to be collected in turn.
  const bool nextIsDone = result.NextMandate && result.NextMandate->Status == MandateStatus::Completed;
  const bool regular = mandate.Category == MandateCategory::Regular;
  // With 3 rewards to collect, taking one leaves 2. If the follow-up is already completed, it
  // replaces the one just taken and the count stays at 3.
  if (!nextIsDone)
    regular ? listPayload.SubtractRegularAchievementCount() : listPayload.SubtractDailyWorkAchievementCount();
  mandateListPayloadRenderer->SetBadge(
      mandate.Category, regular ? listPayload.RegularAchievementCount : listPayload.DailyWorkAchievementCount);
  // Kept in the payload as well, so that drawing from it again shows the same message.
  listPayload.BalloonMessage = GetMandateService::BalloonMessage();
  mandateListPayloadRenderer->SetBalloon(listPayload.BalloonMessage);
  if (const auto footer = HomeFooter::Instance()) footer->ShowNoticeCounts();
}

}  // namespace Vantle
