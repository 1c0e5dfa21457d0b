/*
 * Shows what a recipe needs, has the piece made and leads on to the next page. Open loads the
 * condition and its resources, and SetParameter fills and shows the popup once they are ready.
 * From the create button there are two paths: normally CreateEquipmentService, then the effect and
 * an alert; in the creation tutorial the clear request, the effect, a tutorial popup and the start
 * of the next tutorial. The popup instance is reused, so the handlers are connected once while
 * everything shown is set again at each opening.
 */
#include "outgame/equipment/creation_popup.h"

#include "assets/screens/equipment_resource_services.h"
#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "core/anim/tween_utility.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "core/texts/units.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/routine/routine.h"
#include "engine/widgets/label.h"
#include "outgame/equipment/creation_material_item.h"
#include "outgame/equipment/creation_services.h"
#include "outgame/equipment/equipment_list_view.h"
#include "outgame/equipment/equipment_services.h"
#include "services/login/setup_login_response_service.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_popup.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/limit_popups.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {
namespace {

constexpr int CreateTutorialId = GameConstant::MASTER_TUTORIAL_ID_CREATE_EQUIPMENT;
constexpr int FollowingTutorialId = GameConstant::MASTER_TUTORIAL_ID_EDIT_PARTY;
constexpr Vec3 ReturnArrowPosition{-306, -460, 0};

bool IsCreateTutorial() { return TutorialState().IsCurrentTutorial(CreateTutorialId); }

// The arguments are set before the scene changes, so that they are in place when the detail scene
// starts.
void ChangeToDetail(EquipmentDetailMode mode) {
  ScreenManager::Instance()->SetArgments(EquipmentDetailScreenArguments(mode));
  SubSceneManager::Instance()->Change<EquipmentDetailScene>();
}

}  // namespace

VANTLE_COMPONENT(EquipmentCreateParameterSet)
VANTLE_COMPONENT(EquipmentForgeEffect)
VANTLE_COMPONENT(EquipmentCreatePopup)

void EquipmentForgeEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(EpuipIcon, animator);
}

// Nothing here ends the effect: the caller waits for Seconds and then calls Hide, as animatorOff
// and Complete do. Without that the screen would stay covered.
void EquipmentForgeEffect::Play(int itemId) {
  EpuipIcon->SetImage(itemId, true);
  GetNode()->SetActive(true);
  animator->Restart("Play");
  SoundPlayManager::PlaySECreateAndStrengthenEquipment();
}

void EquipmentCreateResultPayloadRenderer::Render(const EquipmentCreateResultPayload& payload) const {
  CommonHeader::GetInstance()->SetMoney(payload.Money);
  if (equipmentListView) equipmentListView->AddChild(payload.Equipment);
}

void EquipmentCreatePopup::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BIND_FIELDS(upperMessage, equipmentItemIcon, rarityIcon, items, parameter, activeSkillDescription, attributeIcon,
              labelPossessionMoney, money, cost, lowerMessage, createButton, EquipCreate, mask, closeButton, costColor,
              lackCostColor);
  // Both may be absent from a layout, so they are tested before each use.
  BIND_OPTIONAL(TutorialReturnButton, equipmentCreateResultPayloadRenderer.equipmentListView);
  BIND_ACTIONS(OnCreateButtonClick, OnCloseButtonClick);
}

void EquipmentCreatePopup::Open(int userReceipeId, Handler<void()> onCreateComplete) {
  const auto popup = NotNull(GetInstance(), "the creation popup");
  popup->Initialize();
  if (onCreateComplete) popup->OnCreateCompleteHandler = std::move(onCreateComplete);
  popup->Load(userReceipeId);
}

void EquipmentCreatePopup::Initialize() {
  // Open calls this each time; exchange returns the old value while setting the flag, so only the
  // first call gets past this line.
  if (std::exchange(initialized, true)) return;
  upperMessage->Text = GameString::EquipmentCreateConfirmMessage;
  equipmentItemIcon->OnLongPressHandler = {this, &EquipmentCreatePopup::OnLongPressEquipItemIcon};
  // Shares the long press handler, so a plain tap on the icon opens the detail page as well.
  equipmentItemIcon->OnPointerUpHandler = {this, &EquipmentCreatePopup::OnLongPressEquipItemIcon};
  for (const auto& item : items) {
    item->Initialize();
    item->OnClickHandler = {this, &EquipmentCreatePopup::OnClickMaterialItemIcon};
  }
}

void EquipmentCreatePopup::Load(int id) {
  userReceipeId = id;
  equipmentCreateConditionPayload = GetEquipmentCreateConditionService().Get(id);
  if (equipmentCreateConditionPayload->Status == EquipmentCreateConditionStatus::Error) return;
  const auto service = std::make_shared<EquipmentCreationPopupLoadResourceService>();
  service->equipmentCreateConditionPayload = equipmentCreateConditionPayload;
  // The popup is not shown by Load itself: SetParameter calls Show after the resources have
  // arrived.
  service->OnCompleteHander = {this, &EquipmentCreatePopup::SetParameter};
  service->Load();
}

void EquipmentCreatePopup::SetParameter() {
  using Status = EquipmentCreateConditionStatus;
  const EquipmentCreateConditionPayload& payload = *equipmentCreateConditionPayload;
  const EquipmentRecipeInformation& recipe = *payload.RecipeInformation;
  const Player& player = *payload.Player;

  EquipmentItemId = recipe.EquipmentItemId;
  equipmentItemIcon->SetImage(EquipmentItemId);
  rarityIcon->SetImage(recipe.Rarity);
  ShowMaterials(items, *payload.Materials);
  parameter->SetParameter(recipe);
  activeSkillDescription->Text = recipe.ActiveSkill ? recipe.ActiveSkill->Description : GameString::None;
  attributeIcon->SetImage(recipe.ActiveSkill ? recipe.ActiveSkill->Attribute : Attribute::None);

  labelPossessionMoney->Text = GameString::PossessionMoney;
  money->Text = ToText(player.Money);
  cost->Text = ToText(payload.Cost);
  cost->Color = payload.Status == Status::LackMoney ? lackCostColor : costColor;

  // An earlier opening may have left the message blinking and half faded. The tween is ended first
  // and the alpha restored after it, so that no running blink changes it again.
  blinkTween.Kill();
  lowerMessage->Color.a = 1;
  switch (payload.Status) {
    case Status::LackMaterial:
      lowerMessage->Text = GameString::EquipmentCreateLackMaterialMessage;
      createButton->SetDisabled(true);
      break;
    case Status::LackMoney:
      lowerMessage->Text = GameString::EquipmentCreateLackMoneyMessage;
      createButton->SetDisabled(true);
      break;
    case Status::Possible:
      lowerMessage->Text = GameString::EquipmentCreatePossibleMessage;
      // Agrees with the check in the condition service, where money equal to the cost is enough:
      // 500 held against a cost of 500 leaves the button enabled.
      createButton->SetDisabled(player.Money < payload.Cost);
      blinkTween = TweenUtility::Blink(lowerMessage, -1);
      break;
    // Statuses without a message of their own leave the line blank and the button disabled.
    default:
      lowerMessage->Text.clear();
      createButton->SetDisabled(true);
      break;
  }

  // In the tutorial the player cannot back out: the close button is off until Complete turns it on
  // again. Both are set at every opening, so a normal one clears what a tutorial left.
  const bool tutorial = IsCreateTutorial();
  mask->SetActive(tutorial);
  closeButton->SetDisabled(tutorial);
  Show();
}

void EquipmentCreatePopup::OnEnable() {
  // The tween exists only for a recipe that can be made. It loops without end, so it is paused
  // while the popup is disabled and goes on from there.
  if (blinkTween) blinkTween.Play();
}

void EquipmentCreatePopup::OnDisable() {
  if (blinkTween) blinkTween.Pause();
}

void EquipmentCreatePopup::OnCreateButtonClick() {
  OnEnter1();
  // The tutorial leaves before the count check and the normal service, so its piece is never
  // requested through CreateEquipmentService.
  if (IsCreateTutorial()) {
    StartTutorialClear();
    // Only what is shown: the tutorial's request pays nothing, and the next login brings the real balance.
    CommonHeader::GetInstance()->SetMoney(equipmentCreateConditionPayload->Player->Money -
                                          equipmentCreateConditionPayload->Cost);
    return;
  }
  // Checked before anything is sent, so a full equipment store costs the player nothing.
  if (GetEquipmentOverCountService().IsMax()) {
    EquipmentLimitOverPopup::Open();
    return Close();
  }
  const auto service = std::make_shared<CreateEquipmentService>();
  service->OnCompleteHandler = {this, &EquipmentCreatePopup::OnCreateComplete};
  // Hide rather than Close, so OnCancel does not run after a failed request.
  service->OnErrorHandler = {this, [this] { Hide(); }};
  service->Create(userReceipeId);
}

void EquipmentCreatePopup::OnCloseButtonClick() { Close(); }

void EquipmentCreatePopup::Close() {
  OnCancel();
  Hide();
}

void EquipmentCreatePopup::OnLongPressEquipItemIcon() {
  OnEnter1();
  // No owned piece exists yet, so the detail is chosen by the recipe's equipment id and opened as
  // unowned. OnYesButtonClick uses the id of the player's own piece instead.
  SetRecipeEquipmentDetailService().Set(equipmentCreateConditionPayload->RecipeInformation->EquipmentId);
  ChangeToDetail(EquipmentDetailMode::Unowned);
}

void EquipmentCreatePopup::OnClickMaterialItemIcon(const Ref<EquipmentCreatePopupMaterialItem>& item) {
  // Material is set here, because a slot reports taps only while it is filled.
  ScreenManager::Instance()->SetArgments(MaterialAreaListScreenArguments(item->Material->ItemId));
  SubSceneManager::Instance()->Change<MaterialAreaListScene>();
}

void EquipmentCreatePopup::OnCreateComplete(const std::shared_ptr<EquipmentCreateResultPayload>& payload) {
  // Kept for OnYesButtonClick, which runs after the effect and the alert and needs the id of the
  // new piece.
  equipmentCreateResultPayload = payload;
  equipmentCreateResultPayloadRenderer.Render(*payload);
  EquipCreate->Play(payload->Equipment->EquipmentInformation->ItemId);
  StartRoutine(animatorOff());
  // Called while the effect still plays, so the page is brought up to date behind it and not after
  // the wait.
  OnCreateCompleteHandler();
}

Routine EquipmentCreatePopup::animatorOff() {
  co_await WaitSeconds(EquipmentForgeEffect::Seconds);
  EquipCreate->Hide();
  const auto alert = AlertPopup::GetInstance();
  if (TutorialState().IsCurrentTutorial(FollowingTutorialId)) alert->IsCallbackAfterClose = true;
  AlertPopup::Open(GameString::EquipmentCreateCompleteMessage, {this, &EquipmentCreatePopup::OnYesButtonClick});
  Close();
}

void EquipmentCreatePopup::OnYesButtonClick() {
  SetEquipmentDetailService().Set(equipmentCreateResultPayload->Equipment->EquipmentInformation->UserEquipmentId);
  ChangeToDetail(EquipmentDetailMode::Nomal);
}

void EquipmentCreatePopup::StartTutorialClear() {
  const auto tutorial = TutorialManager::GetInstance();
  // The manager has one completion handler, which is set before the request goes out.
  // TutorialStart later puts its own in the same place.
  tutorial->OntRequestCompleteHandler = {this, &EquipmentCreatePopup::onTutorialClearRequestComplete};
  tutorial->ClearRequest();
}

void EquipmentCreatePopup::onTutorialClearRequestComplete(const std::shared_ptr<CommonResponseDto>& response) {
  if (!TutorialManager::GetInstance()->AcceptClearReply(response)) return;
  // The item id kept by SetParameter is used, since this path has no creation result to take it
  // from.
  EquipCreate->Play(EquipmentItemId);
  StartRoutine(Complete());
}

Routine EquipmentCreatePopup::Complete() {
  co_await WaitSeconds(EquipmentForgeEffect::Seconds);
  EquipCreate->Hide();
  // Lifts the lock that SetParameter put on the popup for the tutorial.
  mask->SetActive(false);
  closeButton->SetDisabled(false);
  TutorialPopup::Open(GameString::EquipmentCreateCompleteMessage, {this, &EquipmentCreatePopup::TutorialStart});
  Close();
}

void EquipmentCreatePopup::TutorialStart() {
  const auto tutorial = TutorialManager::GetInstance();
  tutorial->LoadScriptData(FollowingTutorialId);
  tutorial->OntRequestCompleteHandler = {this, &EquipmentCreatePopup::onTutorialStartRequestComplete};
  tutorial->StartRequest([](const SaveTutorialStartResponseDto& reply) {
    TutorialManager::HoldStartReply(FollowingTutorialId)(reply);
    // The lesson's piece was made of the materials that the next lesson's stacks no longer hold: the recipes behind
    // the popup are marked again from those, or they would still say that the piece can be made.
    SetupLoginResponseService::SaveItemInformation(reply.userItemDtoList);
  });
}

void EquipmentCreatePopup::onTutorialStartRequestComplete(const std::shared_ptr<CommonResponseDto>& response) {
  const auto tutorial = TutorialManager::GetInstance();
  const auto reply = tutorial->AcceptStartReply(response);
  if (!reply) return;
  tutorial->RunSceneStart(SceneNameOf<HomeScene>);
  // On the tutorial path the page hears of the creation only here, after the next tutorial's start
  // has been accepted, and not when the effect begins.
  OnCreateCompleteHandler();
  TutorialArrow::GetInstance()->ShowArrowDown(ReturnArrowPosition);
  if (TutorialReturnButton) TutorialReturnButton->SetActive(true);
}

}  // namespace Vantle
