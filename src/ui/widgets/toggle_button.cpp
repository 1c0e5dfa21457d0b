/*
 * Keeps an on/off state and the face that shows it. A toggle button flips itself when clicked, but
 * a radio button only reports the click, and its group decides which button is on. The group hears
 * of clicks only after Initialize has added its handler to each button.
 */
#include "ui/widgets/toggle_button.h"

#include <algorithm>

#include "assets/sound/sound_play_manager.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(ToggleButton)
VANTLE_COMPONENT(RadioButton)
VANTLE_COMPONENT(RadioButtonGroup)

void CheckButton::Bind(Binder& bind) {
  ImageButton::Bind(bind);
  faces.Bind(bind);
  bind.Optional("checked", isCheck);
  bind.Event("change", onChange);
}

void CheckButton::OnBuilt() {
  ImageButton::OnBuilt();
  Check(isCheck);
}

void CheckButton::Check(bool value) {
  isCheck = value;
  faces.Show(*this, isCheck, labelColor);
}

void ToggleButton::OnClick() {
  // Flips first, so that the handlers of both events already read the new state.
  Check(!IsCheck());
  onClick();
  SoundPlayManager::PlaySEClickEnter1Button();
  onChange();
}

void RadioButton::Bind(Binder& bind) {
  CheckButton::Bind(bind);
  BIND_OPTIONAL(raycastTargetImage);
}

void RadioButton::OnClick() {
  onClick();
  OnSelectHandler(this);
}

void RadioButton::SetSprite(SpritePtr on, SpritePtr off) {
  faces.On = std::move(on);
  faces.Off = std::move(off);
  // Checks the state it already has, only to draw the face again with the new sprites.
  Check(IsCheck());
}

void RadioButton::SetCustomRaycastTarget(bool on) {
  if (!raycastTargetImage) return;
  SetRaycastTarget(false);
  raycastTargetImage->RaycastTarget = on;
}

void RadioButtonGroup::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("radioButtons", buttons);
  BIND_OPTIONAL(startIndex);
  bind.Event("select", OnSelect);
}

void RadioButtonGroup::OnCreate() {
  if (buttons.empty()) buttons = GetNode()->GetComponentsInChildren<RadioButton>();
}

void RadioButtonGroup::Initialize() {
  // Party sets count from 1, so set 3 starts at index 2. This replaces the layout's index, and
  // Reset returns here too.
  if (const auto player = PlayerRepository::Player()) startIndex = player->PartySetNumber - 1;
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->OnSelectHandler.Add(this, &RadioButtonGroup::OnButtonSelect);
    // If no button has the start index, all are off and selectIndex keeps its earlier value.
    if (i == startIndex) selectIndex = i;
    buttons[i]->Check(i == startIndex);
  }
}

void RadioButtonGroup::Select(int index) {
  selectIndex = index;
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->Check(i == index);
    // The chosen button's separate touch image stops taking touches until another button is
    // selected.
    buttons[i]->SetCustomRaycastTarget(i != index);
  }
}

void RadioButtonGroup::OnButtonSelect(Ref<RadioButton> button) {
  SoundPlayManager::PlaySEClickEnter1Button();
  const auto index = static_cast<int>(std::find(buttons.begin(), buttons.end(), button) - buttons.begin());
  // find gives the end for a button outside the list, hence the first test. A click on the current
  // choice also stops here, after its sound.
  if (index == std::ssize(buttons) || index == selectIndex) return;
  Select(index);
  OnSelect(index);
}

}  // namespace Vantle
