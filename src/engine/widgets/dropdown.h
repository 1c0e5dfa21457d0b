// A button that shows one of several texts, and opens the list of them.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"

namespace Vantle {

class Dropdown : public Button {
 public:
  std::vector<std::string> Options;
  Handler<void(int)> OnValueChanged;

  void Bind(Binder& bind) override;
  int Value() const { return value; }
  // Clamps, and raises the event when the value changes.
  void SetValue(int index);
  void OnClick() override;

 protected:
  void OnDisable() override { Close(); }

 private:
  void OnLateUpdate() override;
  void Open();
  void Close();
  void AddRow(const Ref<Node>& list, int index);

  int value = 0;
  TemplatePtr listTemplate;  // Covers the screen with a button; holds a scroll named "List".
  TemplatePtr rowTemplate;   // A button with a caption.
  Ref<Node> openList;
};

}  // namespace Vantle
