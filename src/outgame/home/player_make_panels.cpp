/*
 * Carries out the panels for the user policy, the sex and the name of a new player. Each Show goes
 * through Appear, which sets texts, transparency and touches together, and the shared Hide undoes
 * the last two. The panels do not know the order of the steps: their buttons report to handlers
 * that the owner must set. The chosen sex and the last name stay in their panels, so a step that
 * is shown again starts from them.
 */
#include "outgame/home/player_make_panels.h"

#include "assets/sound/sound_play_manager.h"
#include "core/application/application_setting.h"
#include "core/constants/game_constant.h"
#include "core/texts/player_make.h"
#include "data/wire/endpoints/login_dto.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "outgame/home/typed_text_filter.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/infomation_popup.h"

namespace Vantle {

VANTLE_COMPONENT(AgreeUserPolicy)
VANTLE_COMPONENT(SelectSex)
VANTLE_COMPONENT(InputPlayerName)

void PlayerMakePanel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(canvasGroup, label, text);
}

void PlayerMakePanel::Initialize() {
  canvasGroup->BlocksRaycasts = false;
  tweener.Kill();
}

void PlayerMakePanel::Appear(const char* title, const char* message, bool animation) {
  // A hide still running would otherwise go on fading and then deactivate the panel that is being
  // shown.
  tweener.Kill();
  label->Text = title;
  text->Text = message;
  // With animation the panel starts at alpha 0 and refuses touches until OnShowAnimationComplete;
  // without it, it is opaque and usable at once.
  canvasGroup->BlocksRaycasts = !animation;
  canvasGroup->Alpha = animation ? 0 : 1;
  if (animation)
    tweener = Animate(canvasGroup).Fade(1, AnimationTime).OnComplete([this] { OnShowAnimationComplete(); });
  // Comes after the alpha is set, so an animated panel is not seen opaque for a moment.
  SetActive(true);
}

void PlayerMakePanel::OnShowAnimationComplete() { canvasGroup->BlocksRaycasts = true; }

void PlayerMakePanel::Hide(bool animation) {
  tweener.Kill();
  // Refused from the start of the fade, so a second tap on a vanishing button does not report
  // twice.
  canvasGroup->BlocksRaycasts = false;
  if (animation) {
    tweener = Animate(canvasGroup).Fade(0, AnimationTime).OnComplete([this] { OnHideAnimationComplete(); });
  } else {
    canvasGroup->Alpha = 0;
  }
}

void AgreeUserPolicy::Bind(Binder& bind) {
  PlayerMakePanel::Bind(bind);
  BIND_ACTIONS(OnOpenPolicyButtonClick, OnAgreeButtonClick, OnDisAgreeButtonClick);
}

void AgreeUserPolicy::Show(bool animation) {
  Appear(GameString::PlayerMakeUserPolicyLabel, GameString::PlayerMakeUserPolicyText, animation);
}

void AgreeUserPolicy::OnOpenPolicyButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // Leaves the panel active but transparent behind the information page. Closing that page brings
  // it back without a fade.
  Hide(false);
  InfomationPopup::GetInstance()->Open(ApplicationSetting::GameConfigResponseDto().termsAndConditionsUri,
                                       {this, &AgreeUserPolicy::OnUserPolicyClose});
}

void AgreeUserPolicy::OnAgreeButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  OnAgreeHandler();
}

void AgreeUserPolicy::OnDisAgreeButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  Hide(false);
  // Set before Open, so that it already holds for this alert. Its callback fades the panel in
  // again, which returns the player to the same question.
  AlertPopup::GetInstance()->IsCallbackAfterClose = true;
  AlertPopup::Open(GameString::PlayerMakeDisAgreePolicyMessage, {this, &AgreeUserPolicy::OnPopupClose});
}

void SelectSex::Bind(Binder& bind) {
  PlayerMakePanel::Bind(bind);
  BIND_OPTIONAL(frames, sexTexts, chosenColor, otherColor);
  BIND_ACTIONS(OnManButtonClick, OnWomanButtonClick, OnDecideButtonClick);
}

void SelectSex::Show(bool animation) {
  // Marks the kept choice before the panel appears; on the very first showing that is Man.
  SwitchSelectedSex(selectedSexType);
  Appear(GameString::PlayerMakeSelectSexLabel, GameString::PlayerMakeSelectSexText, animation);
}

void SelectSex::Hide(bool animation) {
  PlayerMakePanel::Hide(animation);
  // The animated hide deactivates the panel when its fade ends; without animation the base leaves
  // it active, so it is done here.
  if (!animation) SetActive(false);
}

// The type's number is the index in both lists. For Woman, 2, entry 2 gets the chosen color and
// its frame, entry 1 the other color and no frame, and an empty entry 0 is skipped. The lists are
// walked separately, so either may be shorter or empty.
void SelectSex::SwitchSelectedSex(SexType type) {
  const auto chosen = static_cast<size_t>(type);
  for (size_t i = 0; i < sexTexts.size(); ++i) {
    if (sexTexts[i]) sexTexts[i]->Color = i == chosen ? chosenColor : otherColor;
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i]) frames[i]->SetActive(i == chosen);
  }
}

void SelectSex::Choose(SexType type) {
  SoundPlayManager::PlaySEClickEnter1Button();
  selectedSexType = type;
  SwitchSelectedSex(type);
}

void SelectSex::OnDecideButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // The handler receives 1 or 2, since the choice starts as Man and the buttons set only Man or
  // Woman.
  OnDecideHandler(static_cast<int>(selectedSexType));
}

void InputPlayerName::Bind(Binder& bind) {
  PlayerMakePanel::Bind(bind);
  BIND_FIELDS(playerSprites, playerImage, inputField);
  BIND_ACTIONS(OnDecideButtonClick, OnBackButtonClick);
}

void InputPlayerName::Initialize() {
  PlayerMakePanel::Initialize();
  inputField->SetText(playerName);
  FilterTypedText(inputField, InputLengthConstant::SAVEPROFILE_NAME_LENGTH_MAX);
}

void InputPlayerName::Show(int sex, bool animation) {
  // The sex indexes the sprites through at, which throws if there is no sprite for it.
  SetPlayerImage(sex);
  Appear(GameString::PlayerMakeInputNameLabel, GameString::PlayerMakeInputNameText, animation);
}

void InputPlayerName::OnDecideButtonClick() {
  // An empty field falls back on the last decided name: after deciding Aki, going back and
  // clearing the field, the button reports Aki again.
  if (!inputField->Text().empty()) playerName = inputField->Text();
  // Reached when nothing has been typed now or before. The handler is not called, so the player
  // stays on this step.
  if (playerName.empty()) return SoundPlayManager::PlaySEClickCancelButton();
  SoundPlayManager::PlaySEClickEnter1Button();
  OnDecideHandler(playerName);
}

void InputPlayerName::OnBackButtonClick() {
  SoundPlayManager::PlaySEClickCancelButton();
  OnBackHandler();
}

}  // namespace Vantle
