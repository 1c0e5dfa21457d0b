// For the fields whose text other players will see.
#pragma once

#include "base/ref.h"

namespace Vantle {

class TextField;

// Replaces the field's text by what the font can show of it.
void OnEditInputField(const Ref<TextField>& field);

// Limits the field, and has that done after every edit.
void FilterTypedText(const Ref<TextField>& field, int greatestLength);

}  // namespace Vantle
