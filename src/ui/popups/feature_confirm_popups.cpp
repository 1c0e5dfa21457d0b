/*
 * Fills the confirmation popups for skills, characteristics, scouting and training, and passes the
 * answer to the opener's callbacks. Open writes the contents into the shared instance and then
 * calls Ask, which stores the callbacks and shows the popup; a button ends in AnswerYes or
 * AnswerNo, which hides it and runs the chosen callback. The skill and characteristic questions
 * forget both callbacks on an answer, while the scouting and training questions keep them for a
 * later opening that brings none.
 */
#include "ui/popups/feature_confirm_popups.h"

#include "base/format.h"
#include "core/texts/units.h"
#include "domain/organization/change_organization.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/characteristic/get_characteristic_changed_difference_service.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/widgets/character_list_view.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(ActiveSkillChangePop)
VANTLE_COMPONENT(CharacteristicChangeBefore)
VANTLE_COMPONENT(CharacteristicChangeAfter)
VANTLE_COMPONENT(CharacteristicChangeDifference)
VANTLE_COMPONENT(CharacteristicChangePopup)
VANTLE_COMPONENT(CharacteristicChangeCompletePopup)
VANTLE_COMPONENT(GachaConfirmationPopup)
VANTLE_COMPONENT(TrainingComfirmationPopup)

void ActiveSkillChangePop::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(before, after);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void ActiveSkillChangePop::Open(const std::string& description, Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  // Fills one side of the comparison. The other keeps its last text until SetbeforeParameter is
  // called, so the opener has to set it separately.
  popup->after->Text = description;
  popup->Ask(std::move(yes), std::move(no));
}

void ActiveSkillChangePop::SetbeforeParameter(const std::shared_ptr<PlayerActiveSkillInformation>& skill) {
  // Null writes an empty text, which wipes the description left by an earlier use of this popup.
  before->Text = skill ? skill->Description : "";
}

void CharacteristicChangeBefore::Bind(Binder& bind) {
  // The stat labels, criticalRate among them, are inherited, so the base has to bind them as well.
  StatLabels::Bind(bind);
  BIND_FIELDS(characteristicIcon, rank, activeSkillDescription);
}

void CharacteristicChangeBefore::SetParameter(const PlayerCharacteristic& characteristic) {
  characteristicIcon->SetImage(characteristic.Type);
  rank->Text = Format(GameString::RankFormat, characteristic.Rank);
  ShowStats(characteristic, RateStyle::Plain);
  activeSkillDescription->Text = characteristic.Description;
}

void CharacteristicChangeAfter::SetParameter(const PlayerCharacteristic& characteristic) {
  // Runs first because it fills the critical rate in the plain style, which the next line
  // replaces; the other way round the percent sign would be lost. The qualified name keeps the
  // virtual call from coming back here.
  CharacteristicChangeBefore::SetParameter(characteristic);
  criticalRate->Text = Format(GameString::RateFormat, characteristic.CriticalRate);
}

void CharacteristicChangeDifference::SetParameter(const CharacteristicChangedDifferencePayload& payload) {
  ShowDifferences(payload);
}

void CharacteristicChangePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(before, after, difference);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void CharacteristicChangePopup::Open(CharacteristicType afterType, Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  // Fills all three columns before the popup is shown.
  popup->SetParameter(afterType);
  popup->Ask(std::move(yes), std::move(no));
}

void CharacteristicChangePopup::SetParameter(CharacteristicType afterType) {
  // One payload supplies both sides and their difference, so the three columns agree. It must hold
  // a characteristic on either side.
  const auto payload = GetCharacteristicChangedDifferenceService().Get(afterType);
  before->SetParameter(*payload->CharacteristicBefore->Characteristic);
  after->SetParameter(*payload->CharacteristicAfter->Characteristic);
  difference->SetParameter(*payload);
}

void CharacteristicChangePopup::OnYesButtonClick() {
  // Set before the answer, since AnswerYes runs the callback, which may already look at the flag.
  // A no leaves the flag as it was.
  OrganizationChangeFlags::Get().Characteristic = true;
  AnswerYes(Callbacks::Forget);
}

void GachaConfirmationPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

void GachaConfirmationPopup::Open(const std::string& message, Handler<void()> yes, Handler<void()> no) {
  const auto popup = GetInstance();
  popup->message->Text = message;
  popup->Ask(std::move(yes), std::move(no));
}

void TrainingComfirmationPopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(characterListView, message);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick);
}

Ref<TrainingComfirmationPopup> TrainingComfirmationPopup::Open(const std::shared_ptr<MemberListPayload>& payload,
                                                               const std::string& message, Handler<void()> yes,
                                                               Handler<void()> no) {
  const auto popup = GetInstance();
  popup->characterListView->CreateChildlen(Deref(payload, "the materials").Members);
  popup->message->Text = message;
  popup->Ask(std::move(yes), std::move(no));
  return popup;
}

void TrainingComfirmationPopup::OnYesButtonClick() {
  // The callback runs inside this call, while the list still shows the members; the list is
  // emptied afterwards, on a no as well.
  AnswerYes(Callbacks::Keep);
  characterListView->Clear();
}

void TrainingComfirmationPopup::OnNoButtonClick() {
  AnswerNo(Callbacks::Keep);
  characterListView->Clear();
}

}  // namespace Vantle
