/*
 * Asks the player to confirm a reinforcement or a limit break. Open stores the handler, the delay
 * and the condition on the popup's single instance and starts loading the material icons. When
 * they are loaded, SetParameter turns the condition into the texts and numbers that both popups
 * share and hands them to SetUp. SetUp reads the function lock and shows the popup locked, shows
 * it open, or first lets an unlock notice run. A press on yes closes the popup before the stored
 * handler is called.
 */
#include "outgame/characteristic/characteristic_popups.h"

#include "assets/screens/equipment_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_color.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/shop.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/characteristic/characteristic_services.h"
#include "services/functionlock/save_function_unlock_service.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/popups/unlock_popup.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"

namespace Vantle {
namespace {

// The time of one fade from red to black on the count of a lacking material.
constexpr float ShortageBlinkSeconds = 1.0f;

// Loads the icons of the materials, then calls `then` with the popup.
template <class Popup, class Payload>
void LoadIconsThenSetUp(const std::shared_ptr<Payload>& payload,
                        void (CharacteristicDetailSceneLoadResourceService::*entry)(),
                        std::shared_ptr<Payload> CharacteristicDetailSceneLoadResourceService::*field) {
  // The callback looks the popup up again instead of holding it, so a popup that has gone by then
  // is skipped. The payload is captured as a shared pointer and outlives the load.
  auto loader = std::make_shared<CharacteristicDetailSceneLoadResourceService>();
  (*loader).*field = payload;
  ((*loader).*entry)();
  // Set before the load starts, so that a load that finishes at once still finds it.
  loader->OnCompleteHander = [payload] {
    if (const auto popup = Popup::GetInstance()) popup->SetParameter(*payload);
  };
  loader->LoadLoaders();
}

}  // namespace

VANTLE_COMPONENT(CharacteristicReinforcementPopupItem)
VANTLE_COMPONENT(CharacteristicReinforcementPopup)
VANTLE_COMPONENT(CharacteristicLimitBreakthroughPopup)

void CharacteristicReinforcementPopupItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(itemicon, MateriaShortagelIcon, requiredCount, possessionCount);
}

// The slots are reused each time the popup is set up, so every part that depends on the material
// is set anew here, including the blink and the visibility.
void CharacteristicReinforcementPopupItem::SetParameter(const CharacteristicReinforcementMaterialPayload& material) {
  // Kept for OnIconClick, which runs long after the material reference has gone.
  itemId = material.ItemId;
  itemicon->SetImage(itemId, false);
  itemicon->OnClickHandler = {this, &CharacteristicReinforcementPopupItem::OnIconClick};
  // Without this, the blink of an earlier lacking material would go on tinting a count that is now
  // sufficient.
  shortage.Kill();
  const bool lacking = material.IsLacking();
  MateriaShortagelIcon->SetActive(lacking);
  // Set before the tween is made, so that the fade runs from red to black.
  requiredCount->Color = lacking ? GameColor::TextRed : GameColor::TextBlack;
  if (lacking) {
    shortage = Tweener(requiredCount, this)
                   .Tint(GameColor::TextBlack, ShortageBlinkSeconds)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1);
  }
  requiredCount->Text = Format(GameString::ItemRequiredCountFormat, material.RequiredCount);
  possessionCount->Text = Format(GameString::ItemCountFormat, material.PossessionCount);
  // Brings back a slot that Hide switched off when an earlier condition had fewer materials.
  SetActive(true);
}

// The areas that drop the material.
void CharacteristicReinforcementPopupItem::OnIconClick() {
  // The arguments are handed over before the change of scene, so that they are there when the
  // scene opens.
  ScreenManager::Instance()->SetArgments(MaterialAreaListScreenArguments(itemId));
  SubSceneManager::Instance()->Change<MaterialAreaListScene>();
}

void CharacteristicConditionPopupBase::Bind(Binder& bind) {
  AnyPopup::Bind(bind);
  BIND_FIELDS(message, items, labelPossessionMoney, money, cost, labelUnit, yesButton, LockKey, ReleaseLevel, costColor,
              lackCostColor);
  BIND_ACTIONS(OnYesButtonClick, OnCloseButtonClick);
}

// Works through three cases: no lock information shows the popup locked, an active entry shows it
// after the notice, and an unlocked entry shows it at once. With any other status, Show is not
// called and the yes button stays disabled.
void CharacteristicConditionPopupBase::SetUp(const Texts& texts, const Condition& condition) {
  const auto row = MasterFunctionLockRepository().FindByFunctionId(texts.FunctionId);
  yesButton->SetDisabled(true);
  // Without a master row for the function there is no level to name, so the label is left blank.
  ReleaseLevel->Text = row ? Format(GameString::UnLockLevelLabel, row->levelNumber) : "";
  message->Text = GameString::LockMessage;

  // Stops a notice still waiting from an earlier opening, which would otherwise appear over the
  // new condition.
  noticeDelay.Kill();
  info = FunctionLockInformationRepository().Find(texts.FunctionId);
  if (!info) {
    LockKey->SetActive(true);
    ReleaseLevel->SetActive(true);
    // SetCondition writes its own message and may enable the yes button. The lock message and the
    // disabled button must therefore be set again after it, or a locked function could be
    // confirmed.
    SetCondition(texts, condition);
    message->Text = GameString::LockMessage;
    yesButton->SetDisabled(true);
    Show();
  } else if (info->Status == GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) {
    // The condition is filled in now, not in the delayed callback, because it points to a material
    // list that is borrowed only for this call. The callback captures just the notice text and
    // uses the members.
    SetCondition(texts, condition);
    noticeDelay = DelayReal(delayTime, [this, notice = texts.UnlockNotice] {
      UnlockPopup::Open(info, notice, info->Id, {this, [this](int id) {
                                                   // The popup is shown right after the save is
                                                   // started, without waiting for its result.
                                                   std::make_shared<SaveFunctionUnlockService>()->Save(id);
                                                   ShowUnlocked();
                                                 }});
    });
  } else if (info->Status == GameConstant::FUNCTION_LOCK_STATUS_UNLOCKED) {
    SetCondition(texts, condition);
    ShowUnlocked();
  }
}

void CharacteristicConditionPopupBase::ShowUnlocked() {
  LockKey->SetActive(false);
  ReleaseLevel->SetActive(false);
  Show();
}

// Fills in texts, materials and money, and settles whether yes can be pressed. A missing material
// takes precedence over missing money in the message.
void CharacteristicConditionPopupBase::SetCondition(const Texts& texts, const Condition& condition) {
  // Starts from enabled, because SetUp has disabled the button before; each shortage found below
  // disables it again.
  yesButton->SetDisabled(false);
  if (condition.LacksMaterial) {
    message->Text = texts.LackMaterialMessage;
    yesButton->SetDisabled(true);
  } else {
    message->Text = texts.PossibleMessage;
    // Exactly enough is enough: 800 held against a cost of 800 passes, 799 does not.
    if (condition.Player && condition.Player->Money < condition.Cost) {
      message->Text = GameString::LackCharacteristicReinforcementMoneyMessage;
      yesButton->SetDisabled(true);
    }
  }
  // The list is borrowed from the condition and must not be null.
  const auto& materials = *condition.Materials;
  // Runs over the slots, not the materials. With five slots and three materials, the last two
  // slots are hidden; materials beyond the last slot are not displayed.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i < materials.size()) {
      items[i]->SetParameter(*materials[i]);
    } else {
      items[i]->Hide();
    }
  }
  labelPossessionMoney->Text = GameString::PossessionMoney;
  money->Text = Format("{0}{1}", condition.Player ? condition.Player->Money : 0, GameString::MoneyUnit);
  cost->Text = std::to_string(condition.Cost);
  const auto held = condition.Player ? condition.Player->Money : 0;
  // Judged apart from the message, so the cost still shows the shortage of money when the message
  // speaks of a missing material.
  cost->Color = held < condition.Cost ? lackCostColor : costColor;
  labelUnit->Text = GameString::MoneyUnit;
}

// Drops the handler as well, so a cancelled question leaves no action behind for a later one.
void CharacteristicConditionPopupBase::Close() {
  Hide();
  OnYesButtonClickHandler = nullptr;
}

void CharacteristicConditionPopupBase::OnYesButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Close clears the member, so the handler is copied first. It is called last, when the popup is
  // already hidden, which lets it open another popup.
  const auto handler = OnYesButtonClickHandler;
  Close();
  handler();
}

void CharacteristicConditionPopupBase::OnCloseButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Close();
}

// Does nothing when the scene holds no instance. The popup itself appears only after the icons
// have been loaded.
void CharacteristicReinforcementPopup::Open(CharacteristicType type, Handler<void()> yesHandler, float delayTime) {
  const auto popup = GetInstance();
  if (!popup) return;
  popup->OnYesButtonClickHandler = std::move(yesHandler);
  popup->delayTime = delayTime;
  // The popup keeps its own reference to the condition, next to the one the load callback holds.
  popup->payload = GetCharacteristicReinforcementConditionService().Get(type);
  LoadIconsThenSetUp<CharacteristicReinforcementPopup>(
      popup->payload, &CharacteristicDetailSceneLoadResourceService::EntryReinforcementItemIcon,
      &CharacteristicDetailSceneLoadResourceService::characteristicReinforcementConditionPayload);
}

// The braces fill Texts and then Condition by position, so the order must match the fields of
// those two structs.
void CharacteristicReinforcementPopup::SetParameter(const CharacteristicReinforcementConditionPayload& condition) {
  SetUp({FunctionIdConstant::FUNCTION_ID_OCCUPATION_RANK_UP, GameString::UnLockCharacteristicReinforcement,
         GameString::CharacteristicReinforcementPossibleMessage,
         GameString::LackCharacteristicReinforcementMaterialMessage},
        {condition.Status == CharacteristicReinforcementConditionStatus::LackMaterial, condition.Cost, condition.Player,
         &condition.Materials});
}

void CharacteristicLimitBreakthroughPopup::Open(CharacteristicType type, Handler<void()> yesHandler, float delayTime) {
  const auto popup = GetInstance();
  if (!popup) return;
  if (yesHandler) popup->OnYesButtonClickHandler = std::move(yesHandler);
  popup->delayTime = delayTime;
  popup->payload = GetCharacteristicLimitBreakthroughConditionService().Get(type);
  LoadIconsThenSetUp<CharacteristicLimitBreakthroughPopup>(
      popup->payload, &CharacteristicDetailSceneLoadResourceService::EntryLimitBreakItemIcon,
      &CharacteristicDetailSceneLoadResourceService::characteristicLimitBreakthroughConditionPayload);
}

void CharacteristicLimitBreakthroughPopup::SetParameter(
    const CharacteristicLimitBreakthroughConditionPayload& condition) {
  // Must stand before the materials are dereferenced below. The popup is left as it was.
  if (condition.Status == CharacteristicLimitBreakthroughConditionStatus::Error) return;
  SetUp({FunctionIdConstant::FUNCTION_ID_OCCUPATION_MAXIMUMBREAK, GameString::UnLockCharacteristicLimitBreak,
         GameString::CharacteristicLimitBreakthroughPossibleMessage,
         GameString::LackCharacteristicLimitBreakthroughMaterialMessage},
        {condition.Status == CharacteristicLimitBreakthroughConditionStatus::LackMaterial, condition.Cost,
         condition.Player, &*condition.Materials});
}

}  // namespace Vantle
