// For the pages that an error can return to while a battle or a story is loading behind the curtain.
#pragma once

#include "base/log.h"
#include "ui/framework/screen_transition.h"
#include "ui/popups/tips_popup.h"

namespace Vantle {

inline void OpenClosedCurtain() {
  if (!ScreenTransition::Instance()->IsClosed) return;
  Log::Warning("ScreenTransition Closed");
  TipsPopup::GetInstance()->Hide();
  ScreenTransition::Instance()->PlayOpenEffect();
}

}  // namespace Vantle
