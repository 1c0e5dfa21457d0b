/*
 * Caps a field's length and, on each reported change, rewrites its text with Font::CanDraw as the
 * test. FilterTypedText needs a non-null field; OnEditInputField ignores a null one.
 */
#include "outgame/home/typed_text_filter.h"

#include "core/util/game_string_utility.h"
#include "engine/text/font.h"
#include "engine/widgets/text_field.h"

namespace Vantle {

void OnEditInputField(const Ref<TextField>& field) {
  if (field) field->SetText(GameStringUtility::TrimSurrogateCharacters(field->Text(), &Font::CanDraw));
}

void FilterTypedText(const Ref<TextField>& field, int greatestLength) {
  field->CharacterLimit = greatestLength;
  field->OnValueChanged.Add(field, [field](const std::string&) { OnEditInputField(field); });
}

}  // namespace Vantle
