// A text field with a length check, and a group of fields that the Tab key walks through.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text_field.h"

namespace Vantle {

class CustomInputFIeldBase : public Component {
 public:
  Ref<TextField> InputField;  // Its limit is the greatest length.
  int CharacterLimitMin = 6;
  Ref<Label> State;
  Handler<void()> OnValidationSuccessHandler;
  Handler<void()> OnValidationErrorHandler;

  void Bind(Binder& bind) override;

  virtual void Initialize();
  virtual void CheckValidation(const std::string& text);
  static bool IsEmpty(const std::string& text) { return text.empty(); }
  bool IsCharacterLimitOver(const std::string& text) const;
};

class InputFieldGroup : public Component {
 public:
  void Bind(Binder& bind) override;
  void SelectNextUI();

 private:
  void OnUpdate() override;

  std::vector<Ref<TextField>> inputFiels;
};

}  // namespace Vantle
