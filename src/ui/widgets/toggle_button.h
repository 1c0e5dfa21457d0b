// Buttons that are on or off: alone, or as one choice of a group.
#pragma once

#include <algorithm>
#include <vector>

#include "ui/widgets/image_button.h"

namespace Vantle {

class CheckButton : public ImageButton {
 public:
  Handler<void()> onChange;

  void Bind(Binder& bind) override;
  bool IsCheck() const { return isCheck; }
  // Raises nothing.
  void Check(bool value);

 protected:
  void OnBuilt() override;

  CheckFaces faces;

 private:
  bool isCheck = false;
};

class ToggleButton : public CheckButton {
 public:
  void OnClick() override;
};

// A row of filter toggles in which the button at index i stands for the value i + 1: the values of those that are on.
template <class Value>
std::vector<Value> CheckedValues(const std::vector<Ref<ToggleButton>>& buttons) {
  std::vector<Value> values;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->IsCheck()) values.push_back(static_cast<Value>(i + 1));
  }
  return values;
}

// Switches on the toggles of such a row whose values are listed, and off the others.
template <class Value>
void CheckValues(const std::vector<Ref<ToggleButton>>& buttons, const std::vector<Value>& values) {
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->Check(std::find(values.begin(), values.end(), static_cast<Value>(i + 1)) != values.end());
}

// Its group checks it; it never raises onChange.
class RadioButton : public CheckButton {
 public:
  Handler<void(Ref<RadioButton>)> OnSelectHandler;

  void Bind(Binder& bind) override;
  void OnClick() override;
  void SetSprite(SpritePtr on, SpritePtr off);
  // Only for a button with a separate touch image, which from then on takes the touches in place of the face.
  void SetCustomRaycastTarget(bool on);

 private:
  Ref<Image> raycastTargetImage;
};

// Unless a layout binds its buttons, they are the radio buttons below its node.
class RadioButtonGroup : public Component {
 public:
  // The player chose another button.
  Handler<void(int)> OnSelect;

  void Bind(Binder& bind) override;

  // Starts on the party set in use: a group with another meaning calls Select afterwards.
  virtual void Initialize();
  // Silent, and raises nothing.
  void Select(int index);
  void Reset() { Select(startIndex); }
  void SortButtonReset() { Select(0); }
  int SelectIndex() const { return selectIndex; }
  int GetIndex() const { return selectIndex; }
  const std::vector<Ref<RadioButton>>& Buttons() const { return buttons; }

 protected:
  void OnCreate() override;
  void OnButtonSelect(Ref<RadioButton> button);

  std::vector<Ref<RadioButton>> buttons;
  int startIndex = 0;
  int selectIndex = -1;
};

}  // namespace Vantle
