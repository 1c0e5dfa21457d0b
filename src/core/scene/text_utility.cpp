/*
 * Shows a reinforcement count in a label, choosing its text and colour.
 */
#include "core/scene/text_utility.h"

#include "base/format.h"
#include "core/constants/game_color.h"
#include "core/texts/units.h"
#include "engine/widgets/label.h"

namespace Vantle {

void TextUtility::SetReinfoceCount(const Ref<Label>& text, int count, bool isMax) {
  // A count of 0 wins over `isMax` and leaves the colour alone.
  if (count == 0) {
    text->Text.clear();
    return;
  }
  text->Color = isMax ? GameColor::TextOrange : GameColor::TextWhite;
  text->Text = isMax ? GameString::Max : Format(GameString::ReinforceCountFormat, count);
}

}  // namespace Vantle
