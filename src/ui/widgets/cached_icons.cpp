/*
 * Handles the release of a press on a character icon and writes the count on an item icon; the
 * rest comes from UIIconBase.
 */
#include "ui/widgets/cached_icons.h"

#include "base/format.h"
#include "core/texts/units.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr int LargestShownCount = 99;

}  // namespace

VANTLE_COMPONENT(CharacterIcon)
VANTLE_COMPONENT(ItemIcon)

void CharacterIcon::OnPointerUp(const PointerEvent& /*event*/) {
  // The wait is tested before it is cleared; in the other order the handler would never run. A
  // release without a pending wait reports nothing.
  if (longPressWait) OnPointerUpHandler();
  ClearLongPressWait();
}

void ItemIcon::Bind(Binder& bind) {
  UIIconBase::Bind(bind);
  bind.Field("countText", text);
}

void ItemIcon::SetItemCount(int count) {
  // A count of 99 is still written as a number, while 100 and above show the fixed text.
  text->Text = count > LargestShownCount ? GameString::Count99Over : Format(GameString::CountFormat, count);
}

}  // namespace Vantle
