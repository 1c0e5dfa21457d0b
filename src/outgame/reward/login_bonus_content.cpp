/*
 * Fills a sheet's cells with the days of a login bonus and turns one tap into the stamp on today's
 * reward. CreateList sets the cells up, and EnableClickReceive then arms the sheet. The tap
 * disarms it, stamps the cells whose status is Received and, after a short delay, calls
 * OnReceiveEffectCompleteHandler, which has to be set by then.
 */
#include "outgame/reward/login_bonus_content.h"

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/anim/tween_utility.h"
#include "core/texts/units.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/shared/shared_list.h"
#include "engine/draw/sprite.h"
#include "engine/layout/binder.h"
#include "engine/layout/template.h"
#include "engine/scene/component.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "ui/widgets/cached_icons.h"

namespace Vantle {

VANTLE_COMPONENT(LoginBonusListItem)
VANTLE_COMPONENT(LoginBonusContent)
VANTLE_COMPONENT(DailyLoginBonusContent)

void LoginBonusListItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemIcon, count, receivedIcon, todayMark, number);
}

void LoginBonusListItem::SetParameter(const LoginBonusRewardInformation& day) {
  if (day.Items.empty()) return;
  status = day.Status;
  itemIcon->SetImage(day.Items.front()->ItemId);
  count->Text = Format(GameString::CountFormat, day.Items.front()->ItemCount);
  // An AlreadyReceived day carries the stamp from the start. The day granted now has the status
  // Received and shows only the today mark, until the tap adds the stamp through StampIfReceived.
  receivedIcon->SetActive(status == LoginBonusItemStatus::AlreadyReceived);
  todayMark->SetActive(status == LoginBonusItemStatus::Received);
}

void LoginBonusListItem::StampIfReceived() {
  if (status == LoginBonusItemStatus::Received) receivedIcon->SetActive(true);
}

void LoginBonusContentBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(labelTapReceive, numberImages, listItems);
  bind.Action("OnSheetClick", [this] { OnClick(); });
}

void LoginBonusContentBase::Show() {
  labelTapReceive->SetActive(false);
  SetActive(true);
}

void LoginBonusContentBase::Hide() {
  // Hiding also disarms the sheet, so a later Show does not take a tap until EnableClickReceive is
  // called again.
  DisalbeClickReceive();
  SetActive(false);
}

void LoginBonusContentBase::CreateList(const SharedList<LoginBonusRewardInformation>& days) {
  for (int i = 0; i < std::ssize(listItems); ++i) {
    // With 7 days on a sheet of 10 cells, cells 0 to 6 are filled and numbered 1 to 7, and cells 7
    // to 9 are hidden.
    const bool hasDay = i < std::ssize(days);
    listItems[i]->SetActive(hasDay);
    if (!hasDay) continue;
    listItems[i]->SetNumber(NumberImage(i + 1));
    listItems[i]->SetParameter(*days[i]);
  }
}

SpritePtr LoginBonusContentBase::NumberImage(int day) const {
  // The day is padded to two digits, so day 3 looks for a sprite whose name ends in
  // LoginBonusNo03; whatever stands before that does not matter.
  const std::string name = Format(NumberImageFileNameFormat, day);
  for (const SpritePtr& sprite : numberImages) {
    if (sprite && sprite->Name().ends_with(name)) return sprite;
  }
  return nullptr;
}

void LoginBonusContentBase::EnableClickReceive() {
  blink.Kill();
  blink = TweenUtility::Blink(labelTapReceive, -1);
  labelTapReceive->SetActive(true);
  enableClickReceive = true;
}

void LoginBonusContentBase::DisalbeClickReceive() {
  blink.Kill();
  labelTapReceive->SetActive(false);
  enableClickReceive = false;
}

void LoginBonusContentBase::OnClick() {
  constexpr float StampTime = 0.4f;
  SoundPlayManager::PlaySEClickEnter1Button();
  if (!enableClickReceive) return;
  // Disarmed before the delay starts: a second tap within the 0.4 seconds would otherwise call the
  // handler twice, and the sequence would skip a sheet.
  DisalbeClickReceive();
  for (const auto& cell : listItems) cell->StampIfReceived();
  DelayReal(StampTime, [this] { OnReceiveEffectCompleteHandler(); });
}

void LoginBonusContent::Bind(Binder& bind) {
  LoginBonusContentBase::Bind(bind);
  BIND_FIELDS(content, linePeriod, startPeriod, endPeriod, characterMessage);
}

void LoginBonusContent::SetInformation(const LoginBonusInformation& campaign) {
  SetPeriod(campaign.Type, campaign.StartDate, campaign.EndDate);
  if (!campaign.LoginMessage.empty()) characterMessage->Text = campaign.LoginMessage;
  CreateList(campaign.RewardInformations);
}

void LoginBonusContent::SetPeriod(LoginBonusType type, const std::string& start, const std::string& end) {
  if (type != LoginBonusType::Nomal) {
    startPeriod->Text = start;
    endPeriod->Text = end;
    linePeriod->SetActive(true);
  } else if (!start.empty() && !end.empty()) {
    linePeriod->SetActive(false);
  }
}

void LoginBonusContent::SetArtwork(const TemplatePtr& picture) {
  if (artwork) artwork->Destroy();
  artwork = picture ? picture->Instantiate(GetNode()) : nullptr;
  // The picture has just been created under this same node, so the content moves to the end of the
  // siblings to be drawn over it.
  content->SetAsLastSibling();
}

}  // namespace Vantle
