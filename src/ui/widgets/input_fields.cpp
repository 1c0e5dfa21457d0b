/*
 * Checks the length of a text field whenever it changes, and reports the result as coloured text
 * and through one of two handlers; a separate group moves the focus between fields on Tab.
 * Initialize must follow Bind, as it uses the bound field. It also validates the present text at
 * once, so handlers that should hear of that first check have to be set before it.
 */
#include "ui/widgets/input_fields.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/texts/messages.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// The palette's red and green, which read on ivory.
constexpr Color InvalidColor = Color::FromHex(0xc42450);
constexpr Color ValidColor = Color::FromHex(0x208331);

}  // namespace

VANTLE_COMPONENT(CustomInputFIeldBase)
VANTLE_COMPONENT(InputFieldGroup)

void CustomInputFIeldBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(InputField, State, CharacterLimitMin);
}

void CustomInputFIeldBase::Initialize() {
  InputField->OnValueChanged.Add(this, &CustomInputFIeldBase::CheckValidation);
  CheckValidation(InputField->Text());
}

void CustomInputFIeldBase::CheckValidation(const std::string& text) {
  if (IsEmpty(text) || IsCharacterLimitOver(text)) {
    State->Color = InvalidColor;
    State->Text = Format(GameString::InputFieldStatusCharacterLengthNotMatchMessage, CharacterLimitMin,
                         InputField->CharacterLimit);
    OnValidationErrorHandler();
  } else {
    State->Color = ValidColor;
    State->Text = GameString::InputFieldStatusSuccessMessage;
    OnValidationSuccessHandler();
  }
}

// True for a text that is too short as well as for one that is too long. Both bounds are allowed:
// with a minimum of 6 and a limit of 12, lengths 6 to 12 pass.
bool CustomInputFIeldBase::IsCharacterLimitOver(const std::string& text) const {
  // Counted in UTF-16 units and not in bytes, so most emoji count as 2.
  const int length = Utf16Length(text);
  return length < CharacterLimitMin || length > InputField->CharacterLimit;
}

void InputFieldGroup::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(inputFiels);
}

void InputFieldGroup::OnUpdate() {
  if (Input::WasKeyPressed(KeyCode::Tab)) SelectNextUI();
}

void InputFieldGroup::SelectNextUI() {
  const auto focused =
      std::find_if(inputFiels.begin(), inputFiels.end(), [](const auto& field) { return field->IsFocused(); });
  // Tab only moves an existing focus; with no field focused it does nothing.
  if (focused == inputFiels.end()) return;
  const auto first = static_cast<size_t>(focused - inputFiels.begin());
  for (size_t step = 1; step <= inputFiels.size(); ++step) {
    // The remainder wraps past the end: with three fields and the focus on index 2, the steps try
    // 0, 1 and then 2. The last step is the focused field itself, so the search ends there if no
    // other field is interactable.
    const Ref<TextField>& field = inputFiels[(first + step) % inputFiels.size()];
    if (field->Interactable) return field->Select();
  }
}

}  // namespace Vantle
