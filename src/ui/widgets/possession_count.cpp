/*
 * Keeps the last value and limit, so that SetValue or SetMax can rewrite the whole text from one
 * new number; neither is clamped.
 */
#include "ui/widgets/possession_count.h"

#include "base/format.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(PossessionCount)

void PossessionCount::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(count);
}

void PossessionCount::Set(int newValue, int newMax) {
  value = newValue;
  max = newMax;
  count->Text = Format("{0}/{1}", value, max);
}

}  // namespace Vantle
