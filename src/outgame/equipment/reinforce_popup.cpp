/*
 * Shows what reinforcing a piece costs and how its values would change, and carries the
 * reinforcement out. Opening sets up the handlers once, fetches the condition payload for the
 * piece, loads its resources and then fills every widget from that payload. A completed
 * reinforcement updates the header money and the list, then loads the same piece again, so the
 * popup stays open on the next level. The handlers rely on `userEquipmentId` and `payload`, so
 * loadResource has to run before any of them.
 */
#include "outgame/equipment/reinforce_popup.h"

#include "assets/screens/equipment_resource_services.h"
#include "base/format.h"
#include "core/scene/text_utility.h"
#include "core/texts/equipment.h"
#include "core/texts/units.h"
#include "core/util/game_string_utility.h"
#include "engine/layout/binder.h"
#include "engine/routine/routine.h"
#include "engine/widgets/label.h"
#include "outgame/equipment/creation_material_item.h"
#include "outgame/equipment/creation_popup.h"
#include "outgame/equipment/equipment_list_screen.h"
#include "outgame/equipment/equipment_list_view.h"
#include "outgame/equipment/equipment_services.h"
#include "outgame/equipment/reinforce_services.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(EquipmentReinforceParameterSet)
VANTLE_COMPONENT(EquipmentReinforcePopup)

void EquipmentReinforceParameterSet::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(hitpoint, attackPower, recoveryPower, defence);
}

// Recovery power comes before defence here, while the condition payload built in loadResource
// takes defence first. All are plain ints, so the compiler will not notice a swap. The format
// decides whether the set shows plain values or signed differences.
void EquipmentReinforceParameterSet::SetParameter(int hitpointValue, int attackPowerValue, int recoveryPowerValue,
                                                  int defenceValue, const char* format) {
  hitpoint->Text = Format(format, hitpointValue);
  attackPower->Text = Format(format, attackPowerValue);
  recoveryPower->Text = Format(format, recoveryPowerValue);
  defence->Text = Format(format, defenceValue);
}

void ReinforceEquipmentResultPayloadRenderer::Render(const ReinforceEquipmentResultPayload& payload) const {
  CommonHeader::GetInstance()->SetMoney(payload.Money);
  // The list is an optional binding, so the popup also works where no equipment list is attached;
  // the header's money is updated either way.
  if (equipmentListTabContent) equipmentListTabContent->UpdateSelectItem(payload.Equipment);
}

void EquipmentReinforcePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(upperMessage, equipmentItemIcon, rarityIcon, grade, reinforceCount, items, beforeParameter,
              afterParameter, differenceParameter, labelPossessionMoney, money, cost, lowerMessage, reinforceButton,
              EquipStrengthen, costColor, lackCostColor);
  BIND_OPTIONAL(reinforceEquipmentResultPayloadRenderer.equipmentListTabContent);
  BIND_ACTIONS(OnReinforceButtonClick, OnCloseButtonClick);
}

// The entry point: handlers first, then the data, then the popup. SetParameter calls Show as well
// once the resources have arrived.
void EquipmentReinforcePopup::Open(int userEquipmentId) {
  const auto popup = NotNull(GetInstance(), "the reinforcement popup");
  popup->Initialize();
  popup->loadResource(userEquipmentId);
  popup->Show();
}

void EquipmentReinforcePopup::Initialize() {
  // exchange returns the old value while setting true: the first call sees false and goes on, each
  // later one returns here. The handlers are thus attached once, however often the popup opens.
  if (std::exchange(initialized, true)) return;
  equipmentItemIcon->OnLongPressHandler = {this, &EquipmentReinforcePopup::OnLongPressEquipItemIcon};
  for (const auto& item : items) {
    item->Initialize();
    item->OnClickHandler = {this, &EquipmentReinforcePopup::OnClickMaterialItemIcon};
  }
}

void EquipmentReinforcePopup::loadResource(int id) {
  // Kept for the reinforce button and for the reload after a success, both of which work by id.
  userEquipmentId = id;
  payload = GetEquipmentReinforcementConditionService().Get(id);
  if (payload->Status == EquipmentReinforcementConditionStatus::Error) {
    // The master data prices no next level: the piece is shown as it is, with nothing to buy.
    const auto& before = payload->BeforeEquipmentInformation;
    // The after values repeat the current ones, the cost is 0 and there are no materials. `before`
    // refers into the old payload, which this assignment lets go, so it must not be used
    // afterwards. Defence precedes recovery power in this argument list.
    payload = std::make_shared<EquipmentReinforcementConditionPayload>(
        payload->Status, before, before->Hitpoint, before->AttackPower, before->Defence, before->RecoveryPower, 0,
        payload->Player, std::nullopt);
    // Skips the resource service and fills the widgets at once.
    return SetParameter();
  }
  const auto service = std::make_shared<EquipmentReinforcementLoadResourceService>();
  service->equipmentReinforcementConditionPayload = payload;
  // Attached before Load, so the completion has somewhere to go however soon it comes.
  // SetParameter then reads the `payload` member assigned above.
  service->OnCompleteHander = {this, &EquipmentReinforcePopup::SetParameter};
  service->Load();
}

// Assigns each widget on every pass, because the same popup is filled again for another piece or
// the next level and would otherwise keep old text, colours or button state.
void EquipmentReinforcePopup::SetParameter() {
  using Status = EquipmentReinforcementConditionStatus;
  const EquipmentInformation& before = *payload->BeforeEquipmentInformation;
  const Player& player = *payload->Player;

  upperMessage->Text = GameString::EquipmentReinforceConfirmMessage;
  equipmentItemIcon->SetImage(before.ItemId);
  rarityIcon->SetImage(before.Rarity);
  grade->Text = PassiveSkillGrade(before.PassiveSkill);
  TextUtility::SetReinfoceCount(reinforceCount, before.ReinforceCount, before.IsMaxLevel());

  const SharedList<EquipmentReinforcementMaterialPayload> none;
  // A piece at its maximum level, or a payload without materials, gets an empty list, so the slots
  // do not keep the previous materials.
  ShowMaterials(items, before.IsMaxLevel() || !payload->Materials ? none : *payload->Materials);

  beforeParameter->SetParameter(before.Hitpoint, before.AttackPower, before.RecoveryPower, before.Defence);
  afterParameter->SetParameter(payload->AfterHitpoint, payload->AfterAttackPower, payload->AfterRecoveryPower,
                               payload->AfterDefence);
  differenceParameter->SetParameter(payload->DifferenceHitpoint, payload->DifferenceAttackPower,
                                    payload->DifferenceRecoveryPower, payload->DifferenceDefence,
                                    GameString::ParameterDifferencePlus);

  labelPossessionMoney->Text = GameString::PossessionMoney;
  money->Text = GameStringUtility::Price(player.Money);
  // At the level limit or on an error there is no next level to pay for, so a dash is shown; the
  // error payload's cost of 0 would otherwise read as free.
  const bool priced = payload->Status != Status::LevelLimit && payload->Status != Status::Error;
  cost->Text = priced ? ToText(payload->Cost) : "-";
  // Set on both outcomes, so the shortage colour disappears once the money suffices.
  cost->Color = payload->Status == Status::LackMoney ? lackCostColor : costColor;

  switch (payload->Status) {
    case Status::LackMaterial:
      lowerMessage->Text = GameString::EquipmentReinforceLackMaterialMessage;
      reinforceButton->SetDisabled(true);
      break;
    case Status::LackMoney:
      lowerMessage->Text = GameString::EquipmentReinforceLackMoneyMessage;
      reinforceButton->SetDisabled(true);
      break;
    case Status::LevelLimit:
      lowerMessage->Text = GameString::EquipmentReinforceLevelLimitMessage;
      reinforceButton->SetDisabled(true);
      break;
    case Status::Possible:
      lowerMessage->Text = GameString::EquipmentReinforcePossibleMessage;
      // Even when the status allows it, the button also depends on the money: with a cost of 500,
      // holding 500 enables it and 499 disables it.
      reinforceButton->SetDisabled(player.Money < payload->Cost);
      break;
    default:
      // Reached by the error status among others; clearing removes a message left from an earlier
      // fill.
      lowerMessage->Text.clear();
      reinforceButton->SetDisabled(true);
      break;
  }
  // Needed here as well as in Open, since this method may run later, as the resource service's
  // completion handler.
  Show();
}

void EquipmentReinforcePopup::OnReinforceButtonClick() {
  OnEnter1();
  const auto service = std::make_shared<ReinforceEquipmentService>();
  service->OnCompleteHandler = {this, &EquipmentReinforcePopup::OnReinforceComplete};
  // Only the id is sent on. The widgets change when OnReinforceComplete receives the result.
  service->Reinforce(userEquipmentId);
}

void EquipmentReinforcePopup::OnCloseButtonClick() {
  OnCancel();
  Hide();
}

void EquipmentReinforcePopup::OnLongPressEquipItemIcon() {
  OnEnter1();
  // The piece and the page mode are both put in place before the scene changes, so the detail page
  // finds them when it opens.
  SetEquipmentDetailService().Set(payload->BeforeEquipmentInformation->UserEquipmentId);
  ScreenManager::Instance()->SetArgments(EquipmentDetailScreenArguments(EquipmentDetailMode::Nomal));
  SubSceneManager::Instance()->Change<EquipmentDetailScene>();
}

void EquipmentReinforcePopup::OnClickMaterialItemIcon(const Ref<EquipmentCreatePopupMaterialItem>& item) {
  OnEnter1();
  // The tapped material travels as a screen argument, set before the change so that the area list
  // knows which item to show.
  ScreenManager::Instance()->SetArgments(MaterialAreaListScreenArguments(item->Material->ItemId));
  SubSceneManager::Instance()->Change<MaterialAreaListScene>();
}

void EquipmentReinforcePopup::OnReinforceComplete(const std::shared_ptr<ReinforceEquipmentResultPayload>& result) {
  reinforceEquipmentResultPayloadRenderer.Render(*result);
  // Fetches the condition again, since level, cost, materials and money may all have changed. This
  // replaces `payload`, so the effect below takes its item from `result`.
  loadResource(userEquipmentId);
  EquipStrengthen->Play(result->Equipment->EquipmentInformation->ItemId);
  // Hiding the effect is left to a routine, so this handler returns while the effect is still
  // playing.
  StartRoutine(animatorOff());
}

Routine EquipmentReinforcePopup::animatorOff() {
  // Suspends for the length of the effect; hiding it sooner would cut the animation short.
  co_await WaitSeconds(EquipmentForgeEffect::Seconds);
  EquipStrengthen->Hide();
}

}  // namespace Vantle
